// Reading BMP, ICO and CUR files for the checks.
#include "ImageFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace resourcetest {
namespace {

// Reads little-endian values from a byte vector it only refers to, so the vector must outlive the
// Reader; at is the offset of the next byte.
struct Reader {
    const std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;

    // Bytes are joined low byte first, so count may be at most 4; the bytes 42 4D read with count
    // 2 give 0x4D42.
    std::uint32_t take(int count) {
        // The range is checked before any byte is read, so a short file throws instead of reading
        // past the vector.
        if (at + static_cast<std::size_t>(count) > bytes.size())
            throw std::runtime_error("file ends early");
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
        at += static_cast<std::size_t>(count);
        return value;
    }
    // skip does not check the bounds itself; the next take throws if the offset has moved past the
    // end.
    void skip(std::size_t count) { at += count; }
};

// A BITMAPINFOHEADER, its colour table and rows; imageHeight is the height of the picture
// (half the header's height in an icon, whose AND mask follows).
ImageFile readDib(const std::vector<std::uint8_t>& bytes, std::size_t start, bool icon) {
    Reader in{bytes, start};
    ImageFile image;
    // Only the 40-byte BITMAPINFOHEADER is accepted; a DIB with any other header size is refused.
    if (in.take(4) != 40)
        throw std::runtime_error("not a BITMAPINFOHEADER");
    image.width = static_cast<int>(in.take(4));
    // The height is signed: a negative value marks a top-down DIB, and its size is the absolute
    // value.
    const auto rawHeight = static_cast<std::int32_t>(in.take(4));
    image.topDown = rawHeight < 0;
    // An icon's header counts the colour rows and the AND mask together, so a 32 by 32 icon says
    // 64 and is halved here.
    image.height = (rawHeight < 0 ? -rawHeight : rawHeight) / (icon ? 2 : 1);
    // The plane count is read and dropped.
    in.take(2);
    image.bitsPerPixel = static_cast<int>(in.take(2));
    image.compression = in.take(4);
    // Skips the image size and the two pixels-per-metre fields, four bytes each.
    in.skip(12);
    const std::uint32_t used = in.take(4);
    // The count of important colours is read and dropped.
    in.take(4);
    // A used-colour count of 0 means a full table: 16 entries at 4 bits, 2 at 1 bit.
    const std::size_t entries = used != 0 ? used : std::size_t{1} << image.bitsPerPixel;
    for (std::size_t i = 0; i < entries; ++i) {
        // Entries are stored blue, green, red, then a pad byte, and are kept as red, green, blue.
        const auto blue = static_cast<std::uint8_t>(in.take(1));
        const auto green = static_cast<std::uint8_t>(in.take(1));
        const auto red = static_cast<std::uint8_t>(in.take(1));
        in.take(1);
        image.colours.push_back({red, green, blue});
    }
    // Each row is padded to a whole number of 4-byte words: 62 pixels at 4 bits are 248 bits, (248
    // + 31) / 32 · 4 = 32 bytes; at 1 bit, (62 + 31) / 32 · 4 = 8 bytes.
    const auto stride = static_cast<std::size_t>((image.width * image.bitsPerPixel + 31) / 32 * 4);
    // The pixel rows are taken to follow the colour table at once; readBmp checks that the file
    // header's offset agrees.
    const std::size_t rows = in.at;
    if (rows + stride * image.height > bytes.size())
        throw std::runtime_error("pixel rows run past the end of the file");
    image.indices.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        // Rows are stored from the bottom up, so picture row y is read from stored row height − 1
        // − y.
        const std::size_t row = rows + stride * static_cast<std::size_t>(image.height - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            const int bit = x * image.bitsPerPixel;
            // The leftmost pixel sits in a byte's high bits: at 4 bits, x = 3 is bit 12, so byte 1
            // with shift 8 − 4 − 4 = 0 (the low nibble); at 1 bit, x = 0 has shift 7.
            const int shift = 8 - image.bitsPerPixel - bit % 8;
            const auto byte = bytes[row + static_cast<std::size_t>(bit / 8)];
            image.indices[static_cast<std::size_t>(y) * image.width + x] =
                static_cast<std::uint8_t>((byte >> shift) & ((1 << image.bitsPerPixel) - 1));
        }
    }
    if (icon) {
        // The AND mask has one bit per pixel and its own padding: a 32-pixel row takes (32 + 31) /
        // 32 · 4 = 4 bytes.
        const auto maskStride = static_cast<std::size_t>((image.width + 31) / 32 * 4);
        // The mask starts where the colour rows end.
        const std::size_t mask = rows + stride * image.height;
        if (mask + maskStride * image.height > bytes.size())
            throw std::runtime_error("mask runs past the end of the file");
        image.transparent.resize(image.indices.size());
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const auto byte =
                    bytes[mask + maskStride * static_cast<std::size_t>(image.height - 1 - y) +
                          static_cast<std::size_t>(x / 8)];
                image.transparent[static_cast<std::size_t>(y) * image.width + x] =
                    (byte & (0x80 >> (x % 8))) != 0;
            }
    }
    return image;
}

} // namespace

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened throws rather than reading as empty.
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ImageFile readBmp(const std::filesystem::path& file) {
    const auto bytes = readBytes(file);
    Reader in{bytes};
    // The 14-byte file header begins with the bytes "BM", read here as the little-endian word
    // 0x4D42.
    if (in.take(2) != 0x4D42)
        throw std::runtime_error(file.string() + " does not start with BM");
    const std::uint32_t size = in.take(4);
    // The four reserved bytes are read and dropped.
    in.take(4);
    const std::uint32_t offset = in.take(4);
    // The size in the header must equal the actual byte count exactly.
    if (size != bytes.size())
        throw std::runtime_error(file.string() + ": the header gives the wrong file size");
    ImageFile image = readDib(bytes, 14, false);
    // The pixels must follow the header and colour table at once: 14 + 40 + 64 = 118 for a 4-bit
    // image, 14 + 40 + 8 = 62 for a 1-bit one.
    const std::size_t expectedOffset = 14 + 40 + 4 * image.colours.size();
    if (offset != expectedOffset)
        throw std::runtime_error(file.string() + ": pixel offset does not follow the colours");
    return image;
}

ImageFile readIconOrCursor(const std::filesystem::path& file) {
    const auto bytes = readBytes(file);
    Reader in{bytes};
    // The icon directory starts with a reserved 0, a type (1 for an icon, 2 for a cursor, going by
    // the checks below) and an image count that must be 1.
    if (in.take(2) != 0)
        throw std::runtime_error(file.string() + ": reserved word is not 0");
    const int type = static_cast<int>(in.take(2));
    if (in.take(2) != 1)
        throw std::runtime_error(file.string() + ": expected exactly one image");
    // Width and height are one byte each in the directory entry and are compared with the DIB's
    // own sizes below.
    const int width = static_cast<int>(in.take(1));
    const int height = static_cast<int>(in.take(1));
    const int colourCount = static_cast<int>(in.take(1));
    in.take(1);
    // These two words are kept only for a cursor, where they are taken as the hot spot; for an
    // icon they are read and dropped.
    const int field4 = static_cast<int>(in.take(2));
    const int field6 = static_cast<int>(in.take(2));
    const std::uint32_t size = in.take(4);
    const std::uint32_t offset = in.take(4);
    // The single image must run exactly to the end of the file.
    if (offset + size != bytes.size())
        throw std::runtime_error(file.string() + ": image does not fill the file");
    ImageFile image = readDib(bytes, offset, true);
    // The DIB's height is compared after halving, so the directory's 32 matches the header's 64.
    if (image.width != width || image.height != height)
        throw std::runtime_error(file.string() + ": directory and image sizes differ");
    image.iconType = type;
    image.directoryColourCount = colourCount;
    if (type == 2) {
        image.hotSpotX = field4;
        image.hotSpotY = field6;
    }
    return image;
}

std::filesystem::path resourcesDir() {
    // The resource folder is fixed when the tests are built.
    return MERO_RESOURCES_DIR;
}

} // namespace resourcetest
