#include "platform/desktop/ScaledPixels.h"

#include <cstring>

namespace platform::desktop {

namespace {

// The usual layout (0x00RRGGBB) from ours (0x00BBGGRR): the shifts are constants and the rows
// never overlap, so the compiler turns this into a handful of vector instructions for every
// few pixels. A maximised window's first picture is millions of them.
void swapRedAndBlue(const Color* __restrict in, std::uint32_t* __restrict out, int count) {
    for (int x = 0; x < count; ++x) {
        const std::uint32_t color = in[x];
        out[x] = ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
    }
}

} // namespace

void copyScaled(const Bitmap& picture, const Rect& from, Point at, int scale, PixelBlock block) {
    Rect wanted = from;
    offsetRect(wanted, at.x - from.left, at.y - from.top);
    Rect pictureThere = picture.bounds();
    offsetRect(pictureThere, at.x - from.left, at.y - from.top);
    Rect target;
    if (!intersectRect(target, wanted, pictureThere) ||
        !intersectRect(target, target, Rect{0, 0, block.width / scale, block.height / scale})) {
        return;
    }
    const int dx = from.left - at.x; // picture x of content x 0
    const int dy = from.top - at.y;
    const ChannelShifts shifts = block.shifts;
    const bool usual = shifts.red == 16 && shifts.green == 8 && shifts.blue == 0;
    const auto convert = [=](Color color) {
        return ((color & 0xFF) << shifts.red) | (((color >> 8) & 0xFF) << shifts.green) |
               (((color >> 16) & 0xFF) << shifts.blue);
    };
    const auto pitch = static_cast<std::ptrdiff_t>(block.width);
    for (int y = target.top; y < target.bottom; ++y) {
        const auto row = picture.row(y + dy);
        std::uint32_t* firstLine = block.pixels.data() + y * scale * pitch + target.left * scale;
        std::uint32_t* out = firstLine;
        if (scale == 1 && usual) {
            swapRedAndBlue(row.data() + target.left + dx, out, target.width());
        } else {
            for (int x = target.left + dx; x < target.right + dx; ++x) {
                const std::uint32_t value = convert(row[static_cast<std::size_t>(x)]);
                for (int i = 0; i < scale; ++i) {
                    *out++ = value;
                }
            }
        }
        // The other lines of a scaled row are copies of the first.
        const std::size_t lineBytes = static_cast<std::size_t>(target.width()) * scale * 4;
        for (int line = 1; line < scale; ++line) {
            std::memcpy(firstLine + line * pitch, firstLine, lineBytes);
        }
    }
}

} // namespace platform::desktop
