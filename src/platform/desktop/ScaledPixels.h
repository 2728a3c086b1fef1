// Copying part of a composed picture into 32-bit desktop pixels, enlarged by a whole factor.
#pragma once

#include "platform/drawing/Bitmap.h"

#include <cstdint>
#include <span>

namespace platform::desktop {

// Where a display keeps each 8-bit channel in its 32-bit pixels.
struct ChannelShifts {
    int red = 16;
    int green = 8;
    int blue = 0;
};

// A block of desktop pixels, row after row.
struct PixelBlock {
    std::span<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
    ChannelShifts shifts;
};

// Copies `from` of `picture` to `at` (content units) of `block`, each pixel made a scale x
// scale block, clipped to both: only whole content pixels are copied.
void copyScaled(const Bitmap& picture, const Rect& from, Point at, int scale, PixelBlock block);

} // namespace platform::desktop
