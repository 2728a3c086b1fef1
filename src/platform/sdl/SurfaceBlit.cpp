// Pixel conversion from the layer's 0x00BBGGRR colours to the desktop surface's format.
#include "platform/sdl/SurfaceBlit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform::sdl {

namespace {

Uint32 toSurfacePixel(Color color, const SDL_PixelFormat& format) {
    const Uint32 red = color & 0xFF;
    const Uint32 green = (color >> 8) & 0xFF;
    const Uint32 blue = (color >> 16) & 0xFF;
    if (format.BytesPerPixel == 4) {
        // Every 32-bit format the desktop offers keeps 8 bits per channel: shifting is exact.
        return (red << format.Rshift) | (green << format.Gshift) | (blue << format.Bshift) |
               format.Amask;
    }
    return SDL_MapRGB(&format, static_cast<Uint8>(red), static_cast<Uint8>(green),
                      static_cast<Uint8>(blue));
}

void storePixel(Uint8* at, Uint32 value, int bytesPerPixel) {
    switch (bytesPerPixel) {
    case 4: {
        std::memcpy(at, &value, 4);
        break;
    }
    case 2: {
        const auto narrow = static_cast<Uint16>(value);
        std::memcpy(at, &narrow, 2);
        break;
    }
    case 3:
        // Stored in memory order of the value's low three bytes, as SDL does on little-endian.
        at[0] = static_cast<Uint8>(value);
        at[1] = static_cast<Uint8>(value >> 8);
        at[2] = static_cast<Uint8>(value >> 16);
        break;
    default:
        *at = static_cast<Uint8>(value);
        break;
    }
}

} // namespace

SDL_Rect blitScaled(const Bitmap& picture, const Rect& area, int scale, SDL_Surface& surface) {
    Rect source;
    if (!intersectRect(source, area, picture.bounds())) {
        return {0, 0, 0, 0};
    }
    // Only whole content pixels are copied, so the surface rectangle is clipped in units.
    source.right = std::min(source.right, surface.w / scale);
    source.bottom = std::min(source.bottom, surface.h / scale);
    if (source.isEmpty()) {
        return {0, 0, 0, 0};
    }
    const SDL_PixelFormat& format = *surface.format;
    const int bytesPerPixel = format.BytesPerPixel;
    const bool locked = SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) == 0;
    auto* pixels = static_cast<Uint8*>(surface.pixels);
    for (int y = source.top; y < source.bottom; ++y) {
        const auto row = picture.row(y);
        Uint8* firstLine = pixels + static_cast<std::ptrdiff_t>(y) * scale * surface.pitch;
        Uint8* out = firstLine + static_cast<std::ptrdiff_t>(source.left) * scale * bytesPerPixel;
        if (bytesPerPixel == 4) {
            // The desktop's usual format, kept free of per-pixel format decisions.
            const int redShift = format.Rshift;
            const int greenShift = format.Gshift;
            const int blueShift = format.Bshift;
            const Uint32 alpha = format.Amask;
            auto* out32 = reinterpret_cast<Uint32*>(out);
            for (int x = source.left; x < source.right; ++x) {
                const Color color = row[static_cast<std::size_t>(x)];
                const Uint32 value = ((color & 0xFF) << redShift) |
                                     (((color >> 8) & 0xFF) << greenShift) |
                                     (((color >> 16) & 0xFF) << blueShift) | alpha;
                for (int i = 0; i < scale; ++i) {
                    *out32++ = value;
                }
            }
        } else {
            for (int x = source.left; x < source.right; ++x) {
                const Uint32 value = toSurfacePixel(row[static_cast<std::size_t>(x)], format);
                for (int i = 0; i < scale; ++i) {
                    storePixel(out, value, bytesPerPixel);
                    out += bytesPerPixel;
                }
            }
        }
        // The other lines of a scaled row are copies of the first.
        const std::size_t lineBytes =
            static_cast<std::size_t>(source.width()) * scale * bytesPerPixel;
        Uint8* lineStart =
            firstLine + static_cast<std::ptrdiff_t>(source.left) * scale * bytesPerPixel;
        for (int line = 1; line < scale; ++line) {
            std::memcpy(lineStart + static_cast<std::ptrdiff_t>(line) * surface.pitch, lineStart,
                        lineBytes);
        }
    }
    if (locked) {
        SDL_UnlockSurface(&surface);
    }
    return {source.left * scale, source.top * scale, source.width() * scale,
            source.height() * scale};
}

} // namespace platform::sdl
