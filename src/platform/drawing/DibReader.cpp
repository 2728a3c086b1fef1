// Decoding of uncompressed device-independent bitmaps, checked against every length.
#include "platform/drawing/DibReader.h"

#include <stdexcept>

namespace platform {
namespace {

// Large enough for any picture of the program; larger sizes are taken as damage.
constexpr int MaxSide = 8192;

[[noreturn]] void fail(const std::string& what, const std::string& problem) {
    throw std::runtime_error(what + ": " + problem);
}

} // namespace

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

std::size_t dibRowStride(int width, int bitCount) {
    const std::size_t bits = static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount);
    return (bits + 31) / 32 * 4;
}

DibHeader readDibHeader(std::span<const std::uint8_t> dib, const std::string& what) {
    const std::uint32_t headerSize = readU32(dib, 0, what);
    if (headerSize < 40 || headerSize > dib.size())
        fail(what, "not a BITMAPINFOHEADER (header size " + std::to_string(headerSize) + ")");
    DibHeader header;
    const auto width = static_cast<std::int32_t>(readU32(dib, 4, what));
    const auto height = static_cast<std::int32_t>(readU32(dib, 8, what));
    const std::uint16_t planes = readU16(dib, 12, what);
    header.bitCount = readU16(dib, 14, what);
    const std::uint32_t compression = readU32(dib, 16, what);
    const std::uint32_t colorsUsed = readU32(dib, 32, what);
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
        header.palette.push_back(rgb(dib[at + 2], dib[at + 1], dib[at]));
    }
    header.pixelOffset = tableEnd;
    return header;
}

Bitmap decodeDibRows(std::span<const std::uint8_t> bits, int width, int height, bool topDown,
                     int bitCount, const std::vector<Color>& palette, const std::string& what) {
    const std::size_t stride = dibRowStride(width, bitCount);
    if (bits.size() / stride < static_cast<std::size_t>(height))
        fail(what, "pixel data cut short");
    Bitmap bitmap(width, height);
    for (int stored = 0; stored < height; ++stored) {
        const auto rowBytes = bits.subspan(static_cast<std::size_t>(stored) * stride, stride);
        auto out = bitmap.row(topDown ? stored : height - 1 - stored);
        for (int x = 0; x < width; ++x) {
            const auto column = static_cast<std::size_t>(x);
            Color color = colors::Black;
            if (bitCount <= 8) {
                const std::size_t bitIndex = column * static_cast<std::size_t>(bitCount);
                const unsigned byte = rowBytes[bitIndex / 8];
                const unsigned shift = 8 - static_cast<unsigned>(bitCount) - bitIndex % 8;
                const unsigned index = (byte >> shift) & ((1u << bitCount) - 1);
                // An index past a short table is damage we survive: it reads as black.
                color = index < palette.size() ? palette[index] : colors::Black;
            } else {
                const std::size_t at = column * static_cast<std::size_t>(bitCount / 8);
                color = rgb(rowBytes[at + 2], rowBytes[at + 1], rowBytes[at]);
            }
            out[column] = color;
        }
    }
    return bitmap;
}

} // namespace platform
