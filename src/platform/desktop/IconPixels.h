// Icons and cursors of the program as desktop pictures: the AND mask becomes transparency.
#pragma once

#include "platform/resources/IconDecoder.h"

#include <cstdint>
#include <vector>

namespace platform::desktop {

// The icon drawn `size` large as 0xAARRGGBB pixels, row after row: transparent where the mask
// is white and the image black (the screen shows through), opaque image colours where the
// mask is black. Pixels that would invert the screen are shown black, the nearest fixed colour.
// Each pixel takes the colour of the icon pixel it falls in (nearest neighbour), so the icon's
// hard edges stay hard at every size.
std::vector<std::uint32_t> iconArgbPixels(const IconImage& icon, Size size);
// The same, enlarged by a whole factor.
std::vector<std::uint32_t> iconArgbPixels(const IconImage& icon, int scale);

} // namespace platform::desktop
