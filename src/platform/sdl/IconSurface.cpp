// Converting icon and cursor images for the desktop.
#include "platform/sdl/IconSurface.h"

#include "platform/desktop/IconPixels.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::sdl {

// The surface is width*scale by height*scale, and iconArgbPixels must give that many packed
// pixels; for example, a 32-pixel-wide icon at scale 2 gives 64 pixels, which is 256 bytes per
// row.
SdlSurfacePtr makeIconSurface(const IconImage& icon, int scale) {
    const int width = icon.image.width() * scale;
    const int height = icon.image.height() * scale;
    SdlSurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    // Failing to create the surface throws with SDL's message rather than returning null.
    if (!surface) {
        throw std::runtime_error(std::string("cannot make an icon surface: ") + SDL_GetError());
    }
    const std::vector<std::uint32_t> pixels = desktop::iconArgbPixels(icon, scale);
    // The copy goes row by row because the surface's pitch may be wider than width*4 bytes, while
    // the vector holds rows back to back.
    for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<Uint8*>(surface->pixels) +
                        static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    pixels.data() + static_cast<std::size_t>(y) * width,
                    static_cast<std::size_t>(width) * 4);
    }
    return surface;
}

SdlCursorPtr makeCursor(const Cursor& cursor, int scale) {
    // Cursors without an image become the desktop's own crosshair, wait or arrow cursor, with the
    // arrow for any other kind.
    if (cursor.image() == nullptr) {
        const auto shape = cursor.isSystemCross()  ? SDL_SYSTEM_CURSOR_CROSSHAIR
                           : cursor.isSystemWait() ? SDL_SYSTEM_CURSOR_WAIT
                                                   : SDL_SYSTEM_CURSOR_ARROW;
        return SdlCursorPtr(SDL_CreateSystemCursor(shape));
    }
    const IconImage& image = *cursor.image();
    const SdlSurfacePtr surface = makeIconSurface(image, scale);
    // The hot spot scales with the picture, so (3,5) at scale 2 becomes (6,10); the temporary
    // surface is freed when this returns.
    return SdlCursorPtr(
        SDL_CreateColorCursor(surface.get(), image.hotSpot.x * scale, image.hotSpot.y * scale));
}

} // namespace platform::sdl
