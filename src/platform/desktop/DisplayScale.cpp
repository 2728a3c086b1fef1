// Choosing the window scale from the display's size.
#include "platform/desktop/DisplayScale.h"

#include <algorithm>
#include <cstdlib>

namespace platform::desktop {

// Example: a 1920 x 1080 display gives 1920*85/51400 = 3 by width and 1080*85/40000 = 2 by height,
// so the scale is 2.
int chooseScale(Size display) {
    const int byWidth = display.cx * 85 / (100 * ReferenceContentSize.cx);
    const int byHeight = display.cy * 85 / (100 * ReferenceContentSize.cy);
    return std::max(1, std::min(byWidth, byHeight));
}

// strtol must consume the whole text, so "2x" gives nothing; "9" is out of range and gives nothing
// as well.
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

// Example: a 1920 x 1040 work area gives (1920-16)/514 = 3 by width and (1040-40)/400 = 2 by
// height, so the scale is 2.
int largestFittingScale(Size workArea) {
    const int byWidth = (workArea.cx - DesktopFrameAllowance.cx) / ReferenceContentSize.cx;
    const int byHeight = (workArea.cy - DesktopFrameAllowance.cy) / ReferenceContentSize.cy;
    return std::max(1, std::min(byWidth, byHeight));
}

// The automatic scale is never larger than the fitting one. An unset or empty request takes it
// without a notice, an unparsable request takes it with a notice, and a request that is too large
// falls to the fitting scale.
ScaleChoice chooseWindowScale(const char* requested, Size workArea) {
    const int fitting = largestFittingScale(workArea);
    const int automatic = std::min(chooseScale(workArea), fitting);
    if (requested == nullptr || *requested == '\0') {
        return {automatic, ""};
    }
    const std::optional<int> asked = parseScaleOverride(requested);
    if (!asked) {
        return {automatic, "MERO_SCALE=\"" + std::string(requested) +
                               "\" is not a whole number from 1 to 8; using the scale chosen "
                               "for the screen, " +
                               std::to_string(automatic) + "."};
    }
    if (*asked > fitting) {
        return {fitting, "MERO_SCALE=" + std::to_string(*asked) +
                             " would make the window larger than the screen's work area (" +
                             std::to_string(workArea.cx) + " x " + std::to_string(workArea.cy) +
                             "); using " + std::to_string(fitting) + "."};
    }
    return {*asked, ""};
}

} // namespace platform::desktop
