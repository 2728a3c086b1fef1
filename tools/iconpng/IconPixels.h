// The program's icon as the desktop's icon themes want it: straight RGBA, any square size.
#pragma once

#include "platform/resources/IconDecoder.h"

#include <cstdint>
#include <vector>

namespace mero::iconpng {

// `size` x `size` pixels, four bytes each (red, green, blue, alpha), rows from the top. Each
// pixel takes the colour of the icon pixel it falls in (nearest neighbour), so the icon's
// hard edges stay hard at every size. Where the mask lets the screen through the pixel is
// transparent, except where the image would invert the screen: that shows as black.
std::vector<std::uint8_t> iconPixels(const platform::IconImage& icon, int size);

} // namespace mero::iconpng
