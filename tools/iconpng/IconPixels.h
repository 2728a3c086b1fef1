// The program's icon as the desktop's icon themes want it: straight RGBA, any square size.
#pragma once

#include "platform/resources/IconDecoder.h"

#include <cstdint>
#include <vector>

namespace mero::iconpng {

// `size` x `size` pixels, four bytes each (red, green, blue, alpha), rows from the top, drawn
// as the desktop windows draw the icon (platform::desktop::iconArgbPixels).
std::vector<std::uint8_t> iconPixels(const platform::IconImage& icon, int size);

} // namespace mero::iconpng
