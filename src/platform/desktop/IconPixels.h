// Icons and cursors of the program as desktop pictures: the AND mask becomes transparency.
#pragma once

#include "platform/resources/IconDecoder.h"

#include <cstdint>
#include <vector>

namespace platform::desktop {

// The icon enlarged by scale as 0xAARRGGBB pixels, row after row: transparent where the mask
// is white and the image black (the screen shows through), opaque image colours where the
// mask is black. Pixels that would invert the screen are shown black, the nearest fixed colour.
std::vector<std::uint32_t> iconArgbPixels(const IconImage& icon, int scale);

} // namespace platform::desktop
