#include "platform/desktop/IconPixels.h"

namespace platform::desktop {

std::vector<std::uint32_t> iconArgbPixels(const IconImage& icon, int scale) {
    const int width = icon.image.width() * scale;
    const int height = icon.image.height() * scale;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    auto out = pixels.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int sx = x / scale;
            const int sy = y / scale;
            const Color image = icon.image.pixel(sx, sy) & 0xFFFFFF;
            const bool seeThrough =
                icon.mask.containsPixel(sx, sy) && (icon.mask.pixel(sx, sy) & 0xFFFFFF) != 0;
            std::uint32_t argb = 0;
            if (!seeThrough) {
                argb = 0xFF000000u | ((image & 0xFF) << 16) | (image & 0xFF00) |
                       ((image >> 16) & 0xFF);
            } else if (image != 0) {
                argb = 0xFF000000u; // would invert the screen
            }
            *out++ = argb;
        }
    }
    return pixels;
}

} // namespace platform::desktop
