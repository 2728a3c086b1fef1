// Names the platform matches regardless of case (resources, window classes, profile sections
// and keys, key names, button texts). They are plain ASCII, so only A to Z fold.
#pragma once

#include <string>
#include <string_view>

namespace platform {

bool equalIgnoringCase(std::string_view a, std::string_view b);
std::string toLowerCase(std::string_view text);

} // namespace platform
