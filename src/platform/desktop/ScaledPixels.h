// Copying part of a composed picture into desktop pixel memory, enlarged by a whole factor.
#pragma once

#include "platform/drawing/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace platform::desktop {

// Where a display keeps each 8-bit channel in its 32-bit pixels.
struct ChannelShifts {
    int red = 16;
    int green = 8;
    int blue = 0;
};

// How a display keeps a colour in its pixels.
struct PixelFormat {
    int bytesPerPixel = 4;
    // Four-byte pixels: where the channels go, and the bits set in every pixel.
    ChannelShifts shifts;
    std::uint32_t alpha = 0;
    // Narrower pixels: the display's own value for a colour, stored in its low bytes.
    std::function<std::uint32_t(Color)> map = {};
};

// A block of desktop pixels, row after row, each row `pitch` bytes after the one before.
struct PixelBlock {
    std::span<std::byte> bytes;
    int width = 0;
    int height = 0;
    std::ptrdiff_t pitch = 0;
    PixelFormat format;
};

// Copies `from` of `picture` to `at` (content units) of `block`, each pixel made a scale x
// scale block, clipped to both: only whole content pixels are copied. Returns the block's
// pixels written (empty: none).
Rect copyScaled(const Bitmap& picture, const Rect& from, Point at, int scale,
                const PixelBlock& block);

} // namespace platform::desktop
