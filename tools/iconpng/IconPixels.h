// The program's icon as the desktop's icon themes want it: straight RGBA, any square size.
#pragma once

#include "platform/resources/IconDecoder.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace mero::iconpng {

// `size` x `size` pixels, four bytes each (red, green, blue, alpha), rows from the top, drawn
// as the desktop windows draw the icon (platform::desktop::iconArgbPixels).
std::vector<std::uint8_t> iconPixels(const platform::IconImage& icon, int size);

// A size as the icon tools take it on their command line: a whole number from 1 to 1024 and
// nothing after it.
std::optional<int> iconSizeOf(std::string_view text);

} // namespace mero::iconpng
