// Encoders for the three Windows image file kinds the resources use.
#include "BmpEncoder.h"

#include <stdexcept>
#include <string>

namespace artgen {
namespace {

// Little-endian, low byte first, as BMP, ICO and CUR fields are stored.
void put16(Bytes& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void put32(Bytes& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Bytes per row are padded to a multiple of four: 36 pixels at 4 bits is 144 bits, rounded up to
// 160, so 20 bytes.
int rowStride(int width, int bitsPerPixel) {
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

std::uint8_t colourIndex(const IndexedImage& image, int x, int y, std::size_t colourCount) {
    const auto index = image.at(x, y);
    // A transparent pixel is written as colour 0; the AND mask carries its transparency.
    if (index == Transparent)
        return 0;
    // Role markers and any index past the table throw here.
    if (index >= colourCount)
        throw std::runtime_error("pixel " + std::to_string(x) + "," + std::to_string(y) +
                                 " has colour " + std::to_string(index) +
                                 " beyond the colour table");
    return index;
}

// Rows from the bottom up, each padded to four bytes.
Bytes packedRows(const IndexedImage& image, std::size_t colourCount, int bitsPerPixel) {
    const int stride = rowStride(image.width, bitsPerPixel);
    Bytes out;
    for (int y = image.height - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(stride), 0);
        for (int x = 0; x < image.width; ++x) {
            const unsigned index = colourIndex(image, x, y, colourCount);
            // Pixels fill each byte from the high bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
            // 0, and both share byte 0.
            const int bit = x * bitsPerPixel;
            const int shift = 8 - bitsPerPixel - bit % 8;
            // OR is enough because the row starts zeroed and each pixel has its own bits.
            row[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(index << shift);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// One mask bit per pixel, high bit first, set where the pixel is transparent; opaque pixels stay 0
// so the colour rows show.
Bytes transparencyMask(const IndexedImage& image) {
    const int stride = rowStride(image.width, 1);
    Bytes out;
    for (int y = image.height - 1; y >= 0; --y) {
        Bytes row(static_cast<std::size_t>(stride), 0);
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y) == Transparent)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

void putInfoHeader(Bytes& out, int width, int height, int bitsPerPixel, std::size_t imageBytes) {
    // The 40-byte BITMAPINFOHEADER: size, width, height, one plane, bit count, then compression
    // and image size.
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, static_cast<unsigned>(bitsPerPixel));
    put32(out, 0); // BI_RGB
    put32(out, static_cast<std::uint32_t>(imageBytes));
    // Resolution and colour counts are zero; a zero colour count means the full 2^bits table,
    // which putColourTable always writes.
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
}

void putColourTable(Bytes& out, const std::vector<Rgb>& colours, int bitsPerPixel) {
    // Always 2^bits entries, padded with black, each stored as blue, green, red, reserved.
    const std::size_t entries = std::size_t{1} << bitsPerPixel;
    for (std::size_t i = 0; i < entries; ++i) {
        const Rgb colour = i < colours.size() ? colours[i] : Rgb{0, 0, 0};
        out.push_back(colour.blue);
        out.push_back(colour.green);
        out.push_back(colour.red);
        out.push_back(0);
    }
}

void checkDepth(const std::vector<Rgb>& colours, int bitsPerPixel) {
    // Only 1 and 4 bits are accepted, with no more colours than the depth can index.
    if ((bitsPerPixel != 1 && bitsPerPixel != 4) || colours.size() > (1u << bitsPerPixel))
        throw std::runtime_error("unsupported colour depth " + std::to_string(bitsPerPixel));
}

// The image part of an ICO or CUR: header of double height, colours, XOR rows, AND mask.
Bytes iconImage(const IndexedImage& image, const std::vector<Rgb>& colours, int bitsPerPixel) {
    const Bytes colourRows = packedRows(image, colours.size(), bitsPerPixel);
    const Bytes mask = transparencyMask(image);
    Bytes out;
    // Height is doubled because the XOR rows and the AND mask are stacked; the size counts both,
    // e.g. 512 + 128 bytes for a 32 x 32 icon at 4 bits.
    putInfoHeader(out, image.width, image.height * 2, bitsPerPixel,
                  colourRows.size() + mask.size());
    putColourTable(out, colours, bitsPerPixel);
    out.insert(out.end(), colourRows.begin(), colourRows.end());
    out.insert(out.end(), mask.begin(), mask.end());
    return out;
}

Bytes iconFile(unsigned type, const IndexedImage& image, unsigned colourCount, unsigned field4,
               unsigned field6, const Bytes& imageBytes) {
    Bytes out;
    // ICONDIR: reserved 0, then type 1 for an icon or 2 for a cursor, then one image.
    put16(out, 0);
    put16(out, type);
    put16(out, 1);
    out.push_back(static_cast<std::uint8_t>(image.width));
    out.push_back(static_cast<std::uint8_t>(image.height));
    out.push_back(static_cast<std::uint8_t>(colourCount));
    out.push_back(0);
    // The entry's two words hold planes and bit count for an icon, and the hot spot for a cursor.
    put16(out, field4);
    put16(out, field6);
    put32(out, static_cast<std::uint32_t>(imageBytes.size()));
    // Image data follows at byte 22: the 6-byte header plus one 16-byte entry.
    put32(out, 22);
    out.insert(out.end(), imageBytes.begin(), imageBytes.end());
    return out;
}

} // namespace

Bytes encodeBmp(const IndexedImage& image, const std::vector<Rgb>& colours, int bitsPerPixel) {
    checkDepth(colours, bitsPerPixel);
    const Bytes rows = packedRows(image, colours.size(), bitsPerPixel);
    // A 14-byte file header, a 40-byte info header and the full colour table: 118 bytes at 4 bits,
    // 62 at 1.
    const std::uint32_t offset = 14 + 40 + 4 * (1u << bitsPerPixel);
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    // File size, then two reserved words and the pixel-data offset.
    put32(out, offset + static_cast<std::uint32_t>(rows.size()));
    put16(out, 0);
    put16(out, 0);
    put32(out, offset);
    putInfoHeader(out, image.width, image.height, bitsPerPixel, rows.size());
    putColourTable(out, colours, bitsPerPixel);
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

Bytes encodeIcon(const IndexedImage& image, const std::vector<Rgb>& colours, int bitsPerPixel) {
    checkDepth(colours, bitsPerPixel);
    // Colour count 16 at 4 bits, then planes 1 and the bit count.
    return iconFile(1, image, 1u << bitsPerPixel, 1, static_cast<unsigned>(bitsPerPixel),
                    iconImage(image, colours, bitsPerPixel));
}

Bytes encodeCursor(const IndexedImage& image, const std::vector<Rgb>& colours, int hotSpotX,
                   int hotSpotY) {
    // Always 1 bit per pixel, so at most two colours; the hot spot takes the entry's planes and
    // bit-count words.
    checkDepth(colours, 1);
    return iconFile(2, image, 2, static_cast<unsigned>(hotSpotX), static_cast<unsigned>(hotSpotY),
                    iconImage(image, colours, 1));
}

} // namespace artgen
