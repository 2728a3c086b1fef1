// Windows BMP files: the file header, then a device-independent bitmap.
#include "platform/drawing/BmpDecoder.h"

#include "platform/drawing/DibReader.h"
#include "platform/resources/Resources.h"

#include <stdexcept>

namespace platform {

Bitmap decodeBmp(std::span<const std::uint8_t> file) {
    const std::string what = "BMP";
    constexpr std::size_t FileHeaderSize = 14;
    if (file.size() < FileHeaderSize + 40 || file[0] != 'B' || file[1] != 'M')
        throw std::runtime_error(what + ": not a BMP file");
    const std::uint32_t pixelOffset = readU32(file, 10, what);
    const auto dib = file.subspan(FileHeaderSize);
    const DibHeader header = readDibHeader(dib, what);
    // The rows start where the file header says; older writers leave a gap after the table.
    if (pixelOffset < FileHeaderSize + header.pixelOffset || pixelOffset > file.size())
        throw std::runtime_error(what + ": bad pixel data offset");
    return decodeDibRows(file.subspan(pixelOffset), header.width, header.height, header.topDown,
                         header.bitCount, header.palette, what);
}

Bitmap loadBitmap(std::string_view name) {
    const auto file = findResource(ResourceKind::Bitmap, name);
    try {
        return decodeBmp(file);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("bitmap resource \"" + std::string(name) + "\": " + error.what());
    }
}

Bitmap loadBitmap(int number) {
    return loadBitmap(std::to_string(number));
}

} // namespace platform
