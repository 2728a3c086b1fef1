// Decoding of uncompressed device-independent bitmaps, checked against every length.
#include "platform/drawing/DibReader.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace platform {
namespace {

// Large enough for any picture of the program; larger sizes are taken as damage.
constexpr int MaxSide = 8192;

// Every decoding error goes through here, so each message reads as the file kind, a colon, then
// the problem.
[[noreturn]] void fail(const std::string& what, const std::string& problem) {
    throw std::runtime_error(what + ": " + problem);
}

} // namespace

// Reads four bytes little-endian. The check is written as a subtraction so that no at + 4 is
// formed, which could wrap for a huge at. With 10 bytes and at 7, only 3 remain and the read
// throws.
std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at,
                      const std::string& what) {
    if (at > bytes.size() || bytes.size() - at < 4)
        fail(what, "file cut short");
    return static_cast<std::uint32_t>(bytes[at]) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

std::uint16_t readU16(std::span<const std::uint8_t> bytes, std::size_t at,
                      const std::string& what) {
    if (at > bytes.size() || bytes.size() - at < 2)
        fail(what, "file cut short");
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Rows are padded to whole 32-bit words. For example, width 5 at 24 bits is 120 bits, and (120 +
// 31) / 32 * 4 gives 16 bytes for 15 bytes of pixels; width 3 at 1 bit gives 4 bytes.
std::size_t dibRowStride(int width, int bitCount) {
    const std::size_t bits = static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount);
    return (bits + 31) / 32 * 4;
}

DibHeader readDibHeader(std::span<const std::uint8_t> dib, const std::string& what) {
    const std::uint32_t headerSize = readU32(dib, 0, what);
    // A size of at least 40 that lies within dib keeps every fixed field read below, up to offset
    // 36, inside the data. Longer headers pass, and their extra fields are skipped because the
    // colour table starts at headerSize.
    if (headerSize < 40 || headerSize > dib.size())
        fail(what, "not a BITMAPINFOHEADER (header size " + std::to_string(headerSize) + ")");
    DibHeader header;
    const auto width = static_cast<std::int32_t>(readU32(dib, 4, what));
    const auto height = static_cast<std::int32_t>(readU32(dib, 8, what));
    const std::uint16_t planes = readU16(dib, 12, what);
    header.bitCount = readU16(dib, 14, what);
    const std::uint32_t compression = readU32(dib, 16, what);
    const std::uint32_t colorsUsed = readU32(dib, 32, what);
    // A negative height marks rows stored top row first; its magnitude is bounded like the width.
    if (width <= 0 || width > MaxSide || height == 0 || height < -MaxSide || height > MaxSide)
        fail(what, "bad size " + std::to_string(width) + " x " + std::to_string(height));
    if (planes != 1)
        fail(what, "bad plane count " + std::to_string(planes));
    const int bits = header.bitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        fail(what, "unsupported depth of " + std::to_string(bits) + " bits");
    if (compression != 0)
        fail(what, "compressed images are not supported");
    header.width = width;
    header.topDown = height < 0;
    header.height = height < 0 ? -height : height;
    std::size_t entries = 0;
    // Only depths of 8 bits or less carry a colour table. A colorsUsed of zero means the full
    // 2^bits entries, so 4 bits gives 16 entries or 64 bytes; a count above that is rejected.
    if (bits <= 8) {
        const std::size_t full = std::size_t{1} << bits;
        entries = colorsUsed == 0 ? full : colorsUsed;
        if (entries > full)
            fail(what, "colour table of " + std::to_string(colorsUsed) + " entries");
    }
    const std::size_t tableEnd = headerSize + entries * 4;
    if (tableEnd > dib.size())
        fail(what, "colour table cut short");
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t at = headerSize + i * 4;
        // Each table entry is stored blue, green, red, then an unused byte, hence the reversed
        // reads.
        header.palette.push_back(rgb(dib[at + 2], dib[at + 1], dib[at]));
    }
    // Rows begin just past the colour table, counted from the start of the header.
    header.pixelOffset = tableEnd;
    return header;
}

namespace {

// One stored row of `width` pixels, the depth fixed so that the loop has nothing to decide.
// An indexed depth looks its colours up in a full table: an index past a short colour table
// is damage we survive, and reads as black.
template <int BitCount>
void decodeRow(std::span<const std::uint8_t> rowBytes, std::span<Color> out,
               const std::array<Color, 256>& table) {
    // Indexed pixels are packed high bits first. At 4 bits, PerByte is 2 and Mask 0xF: k = 0
    // shifts by 4 for the high nibble, and k = 1 shifts by 0. Only ceil(width / PerByte) bytes are
    // visited, so row padding is never read, and column < width stops inside a last partly used
    // byte.
    const std::size_t width = out.size();
    if constexpr (BitCount <= 8) {
        constexpr int PerByte = 8 / BitCount;
        constexpr unsigned Mask = (1u << BitCount) - 1;
        std::size_t column = 0;
        for (const std::uint8_t byte : rowBytes.first((width + PerByte - 1) / PerByte)) {
            for (int k = 0; k < PerByte && column < width; ++k, ++column)
                out[column] = table[(byte >> (8 - BitCount * (k + 1))) & Mask];
        }
    } else {
        // Each pixel is 3 or 4 bytes stored blue first; the fourth byte of a 32-bit pixel is
        // ignored.
        for (std::size_t column = 0; column < width; ++column) {
            const std::size_t at = column * (BitCount / 8);
            out[column] = rgb(rowBytes[at + 2], rowBytes[at + 1], rowBytes[at]);
        }
    }
}

} // namespace

Bitmap decodeDibRows(std::span<const std::uint8_t> bits, int width, int height, bool topDown,
                     int bitCount, const std::vector<Color>& palette, const std::string& what) {
    const std::size_t stride = dibRowStride(width, bitCount);
    // Dividing instead of multiplying stride by height avoids overflow. With stride 16 and height
    // 10, 160 bytes pass, while 159 bytes give 9 whole rows and throw.
    if (bits.size() / stride < static_cast<std::size_t>(height))
        fail(what, "pixel data cut short");
    // The depth is chosen once here, so each row runs a loop fixed at compile time; any other
    // depth throws.
    auto decode = decodeRow<1>;
    switch (bitCount) {
    case 1:
        break;
    case 4:
        decode = decodeRow<4>;
        break;
    case 8:
        decode = decodeRow<8>;
        break;
    case 24:
        decode = decodeRow<24>;
        break;
    case 32:
        decode = decodeRow<32>;
        break;
    default:
        fail(what, "unsupported depth of " + std::to_string(bitCount) + " bits");
    }
    // The table is filled with black and then the palette is copied over it. An index past a short
    // palette reads black, and a palette longer than 256 entries is cut off.
    std::array<Color, 256> table;
    table.fill(colors::Black);
    std::copy_n(palette.begin(), std::min(palette.size(), table.size()), table.begin());
    Bitmap bitmap(width, height);
    for (int stored = 0; stored < height; ++stored) {
        const auto rowBytes = bits.subspan(static_cast<std::size_t>(stored) * stride, stride);
        // In bottom-up data, stored row 0 lands in the bitmap's last row, so height 4 maps stored
        // 0 to row 3.
        decode(rowBytes, bitmap.row(topDown ? stored : height - 1 - stored), table);
    }
    return bitmap;
}

} // namespace platform
