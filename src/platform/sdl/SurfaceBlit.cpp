// The desktop surface's pixel memory and format as the desktop backends' shared copy sees them.
#include "platform/sdl/SurfaceBlit.h"

#include "platform/desktop/ScaledPixels.h"

#include <cstddef>
#include <span>

namespace platform::sdl {

// The area is both the source and the destination here: its top-left corner is where the copy
// lands on the surface.
SDL_Rect blitScaled(const Bitmap& picture, const Rect& area, int scale, SDL_Surface& surface) {
    return blitScaled(picture, area, Point{area.left, area.top}, scale, surface);
}

SDL_Rect blitScaled(const Bitmap& picture, const Rect& from, Point at, int scale,
                    SDL_Surface& surface) {
    const SDL_PixelFormat& format = *surface.format;
    // Color keeps red in the low byte, green in the next and blue in the third; for example,
    // 0x0000FF maps to red 255, green 0, blue 0 in the surface's format.
    const auto mapRGB = [&format](Color color) {
        return SDL_MapRGB(&format, static_cast<Uint8>(color & 0xFF),
                          static_cast<Uint8>((color >> 8) & 0xFF),
                          static_cast<Uint8>((color >> 16) & 0xFF));
    };
    // Only surfaces that need a lock are locked, and only a lock that succeeded is undone after
    // the copy.
    const bool locked = SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) == 0;
    // The span covers every row with its padding: for example, 100 rows at a pitch of 2560 bytes
    // make 256000 bytes.
    const auto size = static_cast<std::size_t>(surface.h) * static_cast<std::size_t>(surface.pitch);
    const desktop::PixelBlock block{
        .bytes = std::span(static_cast<std::byte*>(surface.pixels), size),
        .width = surface.w,
        .height = surface.h,
        .pitch = surface.pitch,
        .format = {.bytesPerPixel = format.BytesPerPixel,
                   .shifts = {format.Rshift, format.Gshift, format.Bshift},
                   .alpha = format.Amask,
                   .map = mapRGB}};
    const Rect written = desktop::copyScaled(picture, from, at, scale, block);
    if (locked) {
        SDL_UnlockSurface(&surface);
    }
    // Turns the corner-based rectangle into SDL's position and size; an empty result gives zero
    // width or height.
    return {written.left, written.top, written.width(), written.height()};
}

} // namespace platform::sdl
