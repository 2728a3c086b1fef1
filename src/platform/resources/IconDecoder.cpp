// Windows ICO and CUR files: a directory of images, each a device-independent bitmap of twice
// the height holding the colour image and then the one-bit AND mask.
#include "platform/resources/IconDecoder.h"

#include "platform/drawing/DibReader.h"
#include "platform/resources/Resources.h"

#include <cstdlib>
#include <stdexcept>

namespace platform {
namespace {

constexpr int IconType = 1;
constexpr int CursorType = 2;

// One directory entry cut down to what decoding needs: its bytes and, for a cursor, the hot spot
// from the directory.
struct DirectoryEntry {
    Point hotSpot; // cursors only
    std::span<const std::uint8_t> dib;
};

// The header's height counts image and mask together, so it must be even: 64 means a 32-row colour
// image and then a 32-row one-bit mask. The image takes stride times 32 bytes from pixelOffset,
// and the mask is decoded from the rest with a black and white palette.
IconImage decodeEntry(const DirectoryEntry& entry, const std::string& what) {
    DibHeader header = readDibHeader(entry.dib, what);
    if (header.height % 2 != 0)
        throw std::runtime_error(what + ": image height is not twice its mask's");
    const int height = header.height / 2;
    const auto bits = entry.dib.subspan(header.pixelOffset);
    const std::size_t imageBytes =
        dibRowStride(header.width, header.bitCount) * static_cast<std::size_t>(height);
    if (bits.size() < imageBytes)
        throw std::runtime_error(what + ": pixel data cut short");
    IconImage icon;
    icon.image = decodeDibRows(bits.first(imageBytes), header.width, height, header.topDown,
                               header.bitCount, header.palette, what);
    icon.mask = decodeDibRows(bits.subspan(imageBytes), header.width, height, header.topDown, 1,
                              {colors::Black, colors::White}, what + " mask");
    icon.hotSpot = entry.hotSpot;
    return icon;
}

IconImage decodeIconFile(std::span<const std::uint8_t> file, int expectedType,
                         const std::string& what) {
    // A zero word, then the type (IconType or CursorType), then the image count at offset 4.
    if (readU16(file, 0, what) != 0 || readU16(file, 2, what) != expectedType)
        throw std::runtime_error(what + ": wrong file header");
    const int count = readU16(file, 4, what);
    if (count == 0)
        throw std::runtime_error(what + ": no images");
    // The image nearest 32 x 32, and of those the one with the most colours.
    DirectoryEntry best;
    int bestDistance = 0;
    int bestBits = 0;
    for (int i = 0; i < count; ++i) {
        // Directory entries are 16 bytes each from offset 6: size at +8, offset at +12, and a
        // cursor's hot spot at +4 and +6.
        const std::size_t at = 6 + static_cast<std::size_t>(i) * 16;
        const std::uint32_t size = readU32(file, at + 8, what);
        const std::uint32_t offset = readU32(file, at + 12, what);
        // offset is checked first, so file.size() - offset cannot wrap when size is tested.
        if (offset > file.size() || size > file.size() - offset)
            throw std::runtime_error(what + ": image " + std::to_string(i) +
                                     " lies outside the file");
        DirectoryEntry entry;
        entry.dib = file.subspan(offset, size);
        if (expectedType == CursorType)
            entry.hotSpot = {readU16(file, at + 4, what), readU16(file, at + 6, what)};
        if (entry.dib.size() >= 4 && entry.dib[0] == 0x89 && entry.dib[1] == 'P')
            continue; // PNG-compressed images are left to whatever else the file holds
        const DibHeader header = readDibHeader(entry.dib, what);
        // A 48 x 48 entry (header height 96) scores 16 + 16 = 32 and a 32 x 32 one scores 0; equal
        // scores go to the higher bit count, and of fully equal entries the first stays.
        const int distance = std::abs(header.width - 32) + std::abs(header.height / 2 - 32);
        if (best.dib.empty() || distance < bestDistance ||
            (distance == bestDistance && header.bitCount > bestBits)) {
            best = entry;
            bestDistance = distance;
            bestBits = header.bitCount;
        }
    }
    // Empty here only when every entry was skipped as PNG.
    if (best.dib.empty())
        throw std::runtime_error(what + ": no uncompressed image");
    IconImage icon = decodeEntry(best, what);
    // An icon's hot spot is its centre, (16, 16) for a 32 x 32 image; a cursor keeps the one from
    // the directory.
    if (expectedType == IconType)
        icon.hotSpot = {icon.image.width() / 2, icon.image.height() / 2};
    return icon;
}

} // namespace

IconImage decodeIcon(std::span<const std::uint8_t> file) {
    return decodeIconFile(file, IconType, "ICO");
}

IconImage decodeCursor(std::span<const std::uint8_t> file) {
    return decodeIconFile(file, CursorType, "CUR");
}

IconImage loadIcon(std::string_view name) {
    return decodeIcon(findResource(ResourceKind::Icon, name));
}

IconImage loadCursorImage(std::string_view name) {
    return decodeCursor(findResource(ResourceKind::Cursor, name));
}

} // namespace platform
