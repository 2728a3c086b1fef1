// Decoding the BMP, ICO and CUR resources into pictures, and writing the sheet as PNG.
#include "Picture.h"

#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <png.h>
#include <stdexcept>

namespace contactsheet {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Assembles count bytes as a little-endian value, so the bytes 0x34 0x12 with count 2 give 0x1234.
// Every offset the decoders use passes through here, so a truncated file throws instead of reading
// past its end.
std::uint32_t read(const Bytes& bytes, std::size_t at, int count) {
    if (at + static_cast<std::size_t>(count) > bytes.size())
        throw std::runtime_error("file ends early");
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<std::uint32_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
    return value;
}

// A bottom-up BITMAPINFOHEADER image of 1, 4 or 8 bits with its colour table; an icon
// image has double height and an AND mask after its colour rows.
Picture decodeDib(const Bytes& bytes, std::size_t start, bool withMask) {
    const int width = static_cast<int>(read(bytes, start + 4, 4));
    // An icon's header height counts the colour rows and the mask rows together, so a 32x32 icon
    // stores 64 here.
    const int height = static_cast<int>(read(bytes, start + 8, 4)) / (withMask ? 2 : 1);
    const int bits = static_cast<int>(read(bytes, start + 14, 2));
    if (bits != 1 && bits != 4 && bits != 8)
        throw std::runtime_error("unsupported depth");
    const std::uint32_t used = read(bytes, start + 32, 4);
    // A used-colours count of 0 means a full table of 2^bits entries: 2, 16 or 256.
    const std::size_t entries = used != 0 ? used : std::size_t{1} << bits;
    // The header's first field is its own size, and the colour table begins right after the
    // header.
    const std::size_t table = start + read(bytes, start, 4);
    const std::size_t rows = table + 4 * entries;
    // Each row is padded to whole 32-bit words. For example, width 10 at 4 bits is 40 bits, and
    // (40+31)/32*4 gives 8 bytes.
    const auto stride = static_cast<std::size_t>((width * bits + 31) / 32 * 4);
    // The AND mask uses 1 bit per pixel and is padded the same way, so width 10 needs 4 bytes per
    // row.
    const auto maskStride = static_cast<std::size_t>((width + 31) / 32 * 4);
    const std::size_t mask = rows + stride * static_cast<std::size_t>(height);
    Picture picture(width, height, 0);
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up, so picture row y comes from stored row height-1-y.
        const auto flipped = static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const int bit = x * bits;
            const auto byte =
                read(bytes, rows + stride * flipped + static_cast<std::size_t>(bit / 8), 1);
            // Pixels are packed from the high bit down. At 4 bits, x=1 starts at bit 4, so the
            // shift is 8-4-4=0 and the low nibble is taken.
            const auto index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
            if (index >= entries)
                throw std::runtime_error("colour index beyond the table");
            // The table's blue, green, red bytes read little-endian are 0x00RRGGBB.
            std::uint32_t colour = 0xFF000000u | read(bytes, table + 4 * index, 3);
            if (withMask) {
                const auto maskByte =
                    read(bytes, mask + maskStride * flipped + static_cast<std::size_t>(x / 8), 1);
                // A set mask bit makes the pixel 0, which is alpha 0, so Picture::draw leaves the
                // sheet visible there.
                if ((maskByte & (0x80u >> (x % 8))) != 0)
                    colour = 0;
            }
            picture.set(x, y, colour);
        }
    }
    return picture;
}

} // namespace

// Each target pixel samples the source at (column/scale, row/scale), so every source pixel becomes
// a scale x scale block. set() silently drops anything that falls off the sheet.
void Picture::draw(const Picture& picture, int x, int y, int scale) {
    for (int row = 0; row < picture.height * scale; ++row)
        for (int column = 0; column < picture.width * scale; ++column) {
            const std::uint32_t colour = picture.at(column / scale, row / scale);
            if ((colour >> 24) != 0)
                set(x + column, y + row, colour);
        }
}

// Reads the whole file. An unreadable or empty file gives no bytes, so read() throws "file ends
// early" instead of the format message.
Picture decodeImageFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A BMP has a 14-byte file header, and its DIB header starts right after it.
    if (bytes.size() > 2 && bytes[0] == 'B' && bytes[1] == 'M')
        return decodeDib(bytes, 14, false);
    // An ICO or CUR file starts with a zero word and an image count at offset 4. Offset 18 is the
    // first directory entry's image offset; only that first image is decoded.
    if (read(bytes, 0, 2) == 0 && read(bytes, 4, 2) >= 1)
        return decodeDib(bytes, read(bytes, 18, 4), true);
    throw std::runtime_error(file.string() + " is no BMP, ICO or CUR file");
}

void writePng(const Picture& picture, const std::filesystem::path& file) {
    // The unique_ptr closes the file on every exit, including the throw after a libpng error.
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_byte> row(static_cast<std::size_t>(picture.width) * 3);
    // libpng reports errors by a longjmp back to this point; the write struct is released before
    // the error is turned into an exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("PNG encoding failed");
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
                 static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Alpha is dropped: each 0xAARRGGBB pixel becomes three bytes R, G, B.
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t colour = picture.at(x, y);
            row[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>((colour >> 16) & 0xFF);
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>((colour >> 8) & 0xFF);
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(colour & 0xFF);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

} // namespace contactsheet
