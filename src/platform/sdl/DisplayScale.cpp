// Choosing the window scale from the display's size.
#include "platform/sdl/DisplayScale.h"

#include <algorithm>
#include <cstdlib>

namespace platform::sdl {

// Takes the largest whole scale at which the reference content fits into 85% of the display both
// ways, and never less than 1; integer division rounds each quotient down, so the smaller of the
// two decides.
int chooseScale(Size display) {
    const int byWidth = display.cx * 85 / (100 * ReferenceContentSize.cx);
    const int byHeight = display.cy * 85 / (100 * ReferenceContentSize.cy);
    return std::max(1, std::min(byWidth, byHeight));
}

// Gives nothing for null or empty text, for trailing characters such as "2x", or for values
// outside 1 to 8; an overflowing number also fails the range check.
std::optional<int> parseScaleOverride(const char* text) {
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value < 1 || value > 8) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace platform::sdl
