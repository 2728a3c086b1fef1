// Converting icon and cursor images for the desktop.
#include "platform/sdl/IconSurface.h"

#include <stdexcept>
#include <string>

namespace platform::sdl {

SdlSurfacePtr makeIconSurface(const IconImage& icon, int scale) {
    const int width = icon.image.width() * scale;
    const int height = icon.image.height() * scale;
    SdlSurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        throw std::runtime_error(std::string("cannot make an icon surface: ") + SDL_GetError());
    }
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const int sx = x / scale;
            const int sy = y / scale;
            const Color image = icon.image.pixel(sx, sy) & 0xFFFFFF;
            const bool seeThrough =
                icon.mask.containsPixel(sx, sy) && (icon.mask.pixel(sx, sy) & 0xFFFFFF) != 0;
            Uint32 argb = 0;
            if (!seeThrough) {
                argb = 0xFF000000u | ((image & 0xFF) << 16) | (image & 0xFF00) |
                       ((image >> 16) & 0xFF);
            } else if (image != 0) {
                argb = 0xFF000000u; // would invert the screen
            }
            line[x] = argb;
        }
    }
    return surface;
}

SdlCursorPtr makeCursor(const Cursor& cursor, int scale) {
    if (cursor.image() == nullptr) {
        const auto shape = cursor.isSystemCross()  ? SDL_SYSTEM_CURSOR_CROSSHAIR
                           : cursor.isSystemWait() ? SDL_SYSTEM_CURSOR_WAIT
                                                   : SDL_SYSTEM_CURSOR_ARROW;
        return SdlCursorPtr(SDL_CreateSystemCursor(shape));
    }
    const IconImage& image = *cursor.image();
    const SdlSurfacePtr surface = makeIconSurface(image, scale);
    return SdlCursorPtr(
        SDL_CreateColorCursor(surface.get(), image.hotSpot.x * scale, image.hotSpot.y * scale));
}

} // namespace platform::sdl
