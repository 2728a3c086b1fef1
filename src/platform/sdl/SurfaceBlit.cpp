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

// The desktop's own format (0x00RRGGBB) from ours (0x00BBGGRR): the shifts are constants and
// the rows never overlap, so the compiler turns this into a handful of vector instructions for
// every few pixels. A maximised window's first picture is millions of them.
void swapRedAndBlue(const Color* __restrict in, Uint32* __restrict out, int count, Uint32 alpha) {
    for (int x = 0; x < count; ++x) {
        const Uint32 color = in[x];
        out[x] = ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF) | alpha;
    }
}

} // namespace

SDL_Rect blitScaled(const Bitmap& picture, const Rect& area, int scale, SDL_Surface& surface) {
    return blitScaled(picture, area, Point{area.left, area.top}, scale, surface);
}

SDL_Rect blitScaled(const Bitmap& picture, const Rect& from, Point at, int scale,
                    SDL_Surface& surface) {
    // Clipped in content units, on the picture's side and on the surface's: only whole
    // content pixels are copied.
    Rect wanted = from;
    offsetRect(wanted, at.x - from.left, at.y - from.top);
    Rect pictureThere = picture.bounds();
    offsetRect(pictureThere, at.x - from.left, at.y - from.top);
    Rect target;
    if (!intersectRect(target, wanted, pictureThere) ||
        !intersectRect(target, target, Rect{0, 0, surface.w / scale, surface.h / scale})) {
        return {0, 0, 0, 0};
    }
    const int dx = from.left - at.x; // picture x of content x 0
    const int dy = from.top - at.y;
    const SDL_PixelFormat& format = *surface.format;
    const int bytesPerPixel = format.BytesPerPixel;
    const bool locked = SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) == 0;
    auto* pixels = static_cast<Uint8*>(surface.pixels);
    for (int y = target.top; y < target.bottom; ++y) {
        const auto row = picture.row(y + dy);
        Uint8* firstLine = pixels + static_cast<std::ptrdiff_t>(y) * scale * surface.pitch;
        Uint8* out = firstLine + static_cast<std::ptrdiff_t>(target.left) * scale * bytesPerPixel;
        if (bytesPerPixel == 4) {
            // The desktop's usual format, kept free of per-pixel format decisions.
            const int redShift = format.Rshift;
            const int greenShift = format.Gshift;
            const int blueShift = format.Bshift;
            const Uint32 alpha = format.Amask;
            auto* out32 = reinterpret_cast<Uint32*>(out);
            const auto convert = [=](Color color) {
                return ((color & 0xFF) << redShift) | (((color >> 8) & 0xFF) << greenShift) |
                       (((color >> 16) & 0xFF) << blueShift) | alpha;
            };
            if (scale == 1) {
                const Color* in = row.data() + target.left + dx;
                if (redShift == 16 && greenShift == 8 && blueShift == 0) {
                    swapRedAndBlue(in, out32, target.width(), alpha);
                } else {
                    for (int x = 0; x < target.width(); ++x) {
                        out32[x] = convert(in[x]);
                    }
                }
            } else {
                for (int x = target.left + dx; x < target.right + dx; ++x) {
                    const Uint32 value = convert(row[static_cast<std::size_t>(x)]);
                    for (int i = 0; i < scale; ++i) {
                        *out32++ = value;
                    }
                }
            }
        } else {
            for (int x = target.left + dx; x < target.right + dx; ++x) {
                const Uint32 value = toSurfacePixel(row[static_cast<std::size_t>(x)], format);
                for (int i = 0; i < scale; ++i) {
                    storePixel(out, value, bytesPerPixel);
                    out += bytesPerPixel;
                }
            }
        }
        // The other lines of a scaled row are copies of the first.
        const std::size_t lineBytes =
            static_cast<std::size_t>(target.width()) * scale * bytesPerPixel;
        Uint8* lineStart =
            firstLine + static_cast<std::ptrdiff_t>(target.left) * scale * bytesPerPixel;
        for (int line = 1; line < scale; ++line) {
            std::memcpy(lineStart + static_cast<std::ptrdiff_t>(line) * surface.pitch, lineStart,
                        lineBytes);
        }
    }
    if (locked) {
        SDL_UnlockSurface(&surface);
    }
    return {target.left * scale, target.top * scale, target.width() * scale,
            target.height() * scale};
}

} // namespace platform::sdl
