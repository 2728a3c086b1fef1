/*
 * Turns an icon's image and AND mask into 0xAARRGGBB pixels of any size. Each output pixel takes
 * the icon pixel it falls in, and the mask decides whether that pixel is opaque, transparent or
 * black.
 */
#include "platform/desktop/IconPixels.h"

namespace platform::desktop {

std::vector<std::uint32_t> iconArgbPixels(const IconImage& icon, Size size) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.cx) *
                                      static_cast<std::size_t>(size.cy));
    auto out = pixels.begin();
    for (int y = 0; y < size.cy; ++y) {
        // Nearest source row, rounded down: a 32-row icon drawn 64 high maps y 63 to 63 * 32 / 64
        // = 31, so the index stays below the image's height.
        const int sy = y * icon.image.height() / size.cy;
        for (int x = 0; x < size.cx; ++x) {
            const int sx = x * icon.image.width() / size.cx;
            const Color image = icon.image.pixel(sx, sy) & 0xFFFFFF;
            const bool seeThrough =
                icon.mask.containsPixel(sx, sy) && (icon.mask.pixel(sx, sy) & 0xFFFFFF) != 0;
            std::uint32_t argb = 0;
            if (!seeThrough) {
                // Our colours are 0x00BBGGRR, so red and blue swap places and full alpha is added.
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

std::vector<std::uint32_t> iconArgbPixels(const IconImage& icon, int scale) {
    // A 32 x 32 icon at scale 2 is drawn 64 x 64.
    return iconArgbPixels(icon, Size{icon.image.width() * scale, icon.image.height() * scale});
}

} // namespace platform::desktop
