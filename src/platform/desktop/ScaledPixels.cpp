#include "platform/desktop/ScaledPixels.h"

#include <cstring>

namespace platform::desktop {

namespace {

// The usual layout (0x00RRGGBB) from ours (0x00BBGGRR): the shifts are constants and the rows
// never overlap, so the compiler turns this into a handful of vector instructions for every
// few pixels. A maximised window's first picture is millions of them.
void swapRedAndBlue(const Color* __restrict in, std::uint32_t* __restrict out, int count,
                    std::uint32_t alpha) {
    for (int x = 0; x < count; ++x) {
        const std::uint32_t color = in[x];
        out[x] = ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF) | alpha;
    }
}

void storePixel(std::byte* at, std::uint32_t value, int bytesPerPixel) {
    switch (bytesPerPixel) {
    case 2: {
        const auto narrow = static_cast<std::uint16_t>(value);
        std::memcpy(at, &narrow, 2);
        break;
    }
    case 3:
        // Stored in memory order of the value's low three bytes, as on little-endian machines.
        at[0] = static_cast<std::byte>(value);
        at[1] = static_cast<std::byte>(value >> 8);
        at[2] = static_cast<std::byte>(value >> 16);
        break;
    default:
        *at = static_cast<std::byte>(value);
        break;
    }
}

// One row of four-byte pixels, each repeated `scale` times. Kept out of the caller: inlined
// there, the common loop runs short of registers and reloads one on every few pixels.
[[gnu::noinline]] void convertRow(const Color* in, int count, int scale, const PixelFormat& format,
                                  std::uint32_t* out) {
    const ChannelShifts shifts = format.shifts;
    const std::uint32_t alpha = format.alpha;
    if (scale == 1 && shifts.red == 16 && shifts.green == 8 && shifts.blue == 0) {
        // Without alpha bits the loop is an instruction shorter for every few pixels.
        if (alpha == 0) {
            swapRedAndBlue(in, out, count, 0);
        } else {
            swapRedAndBlue(in, out, count, alpha);
        }
        return;
    }
    const auto convert = [=](Color color) {
        return ((color & 0xFF) << shifts.red) | (((color >> 8) & 0xFF) << shifts.green) |
               (((color >> 16) & 0xFF) << shifts.blue) | alpha;
    };
    for (int x = 0; x < count; ++x) {
        const std::uint32_t value = convert(in[x]);
        for (int i = 0; i < scale; ++i) {
            *out++ = value;
        }
    }
}

// One row of narrower pixels, each value from the display's own mapping.
void mapRow(const Color* in, int count, int scale, const PixelFormat& format, std::byte* out) {
    const int bytesPerPixel = format.bytesPerPixel;
    for (int x = 0; x < count; ++x) {
        const std::uint32_t value = format.map(in[x]);
        for (int i = 0; i < scale; ++i) {
            storePixel(out, value, bytesPerPixel);
            out += bytesPerPixel;
        }
    }
}

} // namespace

Rect copyScaled(const Bitmap& picture, const Rect& from, Point at, int scale,
                const PixelBlock& block) {
    Rect wanted = from;
    offsetRect(wanted, at.x - from.left, at.y - from.top);
    Rect pictureThere = picture.bounds();
    offsetRect(pictureThere, at.x - from.left, at.y - from.top);
    Rect target;
    if (!intersectRect(target, wanted, pictureThere) ||
        !intersectRect(target, target, Rect{0, 0, block.width / scale, block.height / scale})) {
        return {};
    }
    const int dx = from.left - at.x; // picture x of content x 0
    const int dy = from.top - at.y;
    const int bytesPerPixel = block.format.bytesPerPixel;
    const auto lineBytes = static_cast<std::size_t>(target.width()) * scale * bytesPerPixel;
    for (int y = target.top; y < target.bottom; ++y) {
        const Color* in = picture.row(y + dy).data() + target.left + dx;
        std::byte* firstLine = block.bytes.data() +
                               static_cast<std::ptrdiff_t>(y) * scale * block.pitch +
                               static_cast<std::ptrdiff_t>(target.left) * scale * bytesPerPixel;
        if (bytesPerPixel == 4) {
            // Every 32-bit format a desktop offers keeps 8 bits per channel: shifting is exact.
            convertRow(in, target.width(), scale, block.format,
                       reinterpret_cast<std::uint32_t*>(firstLine));
        } else {
            mapRow(in, target.width(), scale, block.format, firstLine);
        }
        // The other lines of a scaled row are copies of the first.
        for (int line = 1; line < scale; ++line) {
            std::memcpy(firstLine + line * block.pitch, firstLine, lineBytes);
        }
    }
    return Rect{target.left * scale, target.top * scale, target.right * scale,
                target.bottom * scale};
}

} // namespace platform::desktop
