// PNG output without a compression library: the image data goes into stored deflate blocks,
// which every PNG reader accepts.
#include "platform/drawing/StoredPngWriter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs over size bytes, going on from an earlier crc when one is given; the 256-entry table is
// built once, on the first call, and the value is inverted before and after as the PNG chunk
// checksum requires.
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            }
            entries[n] = c;
        }
        return entries;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

// PNG stores lengths, sizes and checksums most significant byte first.
void putBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// The length counts the data only, while the CRC covers type and data; typeAt marks where the CRC
// starts, so IEND gets length 0 and a CRC over its four type bytes alone.
void putChunk(Bytes& out, std::string_view type, const Bytes& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    putBigEndian(out, crc32(out.data() + typeAt, out.size() - typeAt));
}

// The rows, each after its filter byte (none), as a zlib stream of stored blocks.
Bytes storedZlib(const Bitmap& bitmap) {
    // Each row is a filter byte 0 followed by R, G and B for each pixel: a row 2 pixels wide takes
    // 7 bytes.
    Bytes raw;
    raw.reserve(static_cast<std::size_t>(bitmap.height()) * (bitmap.width() * 3 + 1));
    for (int y = 0; y < bitmap.height(); ++y) {
        raw.push_back(0);
        for (const Color c : bitmap.row(y)) {
            raw.push_back(static_cast<std::uint8_t>(getRValue(c)));
            raw.push_back(static_cast<std::uint8_t>(getGValue(c)));
            raw.push_back(static_cast<std::uint8_t>(getBValue(c)));
        }
    }
    // A stored deflate block holds at most 65535 bytes, since its length field has 16 bits.
    constexpr std::size_t MaxBlock = 65535;
    Bytes out{0x78, 0x01};
    std::size_t at = 0;
    // The do-while writes at least one block; each starts with a byte that is 1 only on the last
    // block, then the length low byte first and its complement. Seven bytes of data make one final
    // block headed 01 07 00 F8 FF; 100000 bytes make blocks of 65535 and 34465.
    do {
        const std::size_t size = std::min(MaxBlock, raw.size() - at);
        const bool last = at + size == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(size));
        out.push_back(static_cast<std::uint8_t>(size >> 8));
        out.push_back(static_cast<std::uint8_t>(~size));
        out.push_back(static_cast<std::uint8_t>(~size >> 8));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + size));
        at += size;
    } while (at < raw.size());
    // The zlib stream ends with the Adler-32 sum of the uncompressed bytes, big-endian, with b in
    // the high half and a in the low.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(out, (b << 16) | a);
    return out;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

void writeStoredPng(const Bitmap& bitmap, const std::string& path) {
    if (bitmap.isEmpty()) {
        throw std::runtime_error("cannot write an empty bitmap to " + path);
    }
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    putBigEndian(header, static_cast<std::uint32_t>(bitmap.width()));
    putBigEndian(header, static_cast<std::uint32_t>(bitmap.height()));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, deflate, no filter, no interlace
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", storedZlib(bitmap));
    putChunk(png, "IEND", {});
    // release hands the file to fclose so that the result of closing is checked and the deleter
    // does not close it a second time; when fopen or fwrite fails, release is never reached and
    // the deleter closes whatever was opened.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file || std::fwrite(png.data(), 1, png.size(), file.get()) != png.size() ||
        std::fclose(file.release()) != 0) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace platform
