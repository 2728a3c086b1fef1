// Nearest-neighbour scaling of the icon with its mask turned into alpha.
#include "IconPixels.h"

namespace mero::iconpng {

std::vector<std::uint8_t> iconPixels(const platform::IconImage& icon, int size) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    for (int y = 0; y < size; ++y) {
        const int sy = y * icon.image.height() / size;
        for (int x = 0; x < size; ++x) {
            const int sx = x * icon.image.width() / size;
            const platform::Color image = icon.image.pixel(sx, sy) & 0xFFFFFF;
            const bool seeThrough =
                icon.mask.containsPixel(sx, sy) && (icon.mask.pixel(sx, sy) & 0xFFFFFF) != 0;
            if (seeThrough) {
                const std::uint8_t alpha = image != 0 ? 0xFF : 0;
                pixels.insert(pixels.end(), {0, 0, 0, alpha});
            } else {
                pixels.insert(pixels.end(),
                              {static_cast<std::uint8_t>(image & 0xFF),
                               static_cast<std::uint8_t>((image >> 8) & 0xFF),
                               static_cast<std::uint8_t>((image >> 16) & 0xFF), 0xFF});
            }
        }
    }
    return pixels;
}

} // namespace mero::iconpng
