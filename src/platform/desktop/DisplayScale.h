// The integer scale of the desktop window and the mapping between the layer's screen
// coordinates (one unit per table pixel) and the display's pixels.
#pragma once

#include "platform/drawing/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::desktop {

// The table window's content at scale 1 (menu strip and client), what the scale is chosen for.
inline constexpr Size ReferenceContentSize{514, 400};

// The largest whole scale at which the table fills at most 85% of the display in both
// directions, never below 1. A display smaller than about twice the table gets scale 1.
int chooseScale(Size display);

// An override such as "2" (from the user's environment); nothing when absent or unusable.
std::optional<int> parseScaleOverride(const char* text);

// Room the desktop's frame and title bar take around the table window's content, in display
// pixels; they do not grow with the scale.
inline constexpr Size DesktopFrameAllowance{16, 40};

// The largest whole scale at which the table window, its frame included, still fits in the
// work area; never below 1.
int largestFittingScale(Size workArea);

struct ScaleChoice {
    int scale = 1;
    std::string notice; // what the player is told about the request, "" when nothing
};

// The scale for the work area: the requested one (MERO_SCALE's text, nullptr when unset) where
// it is usable and fits, else the largest that fits, else the automatic one. The notice says
// why a request was not followed.
ScaleChoice chooseWindowScale(const char* requested, Size workArea);

// Display pixels <-> layer units for one display at one scale.
struct ScreenMapping {
    Point displayOrigin; // the display's top-left in desktop pixels
    int scale = 1;

    Point toDesktop(Point layer) const {
        return {displayOrigin.x + layer.x * scale, displayOrigin.y + layer.y * scale};
    }
    Point toLayer(Point desktop) const {
        return {floorDivide(desktop.x - displayOrigin.x), floorDivide(desktop.y - displayOrigin.y)};
    }
    // A position inside a window (window pixels) to content units; positions left of or above
    // the window (captured moves) stay negative.
    Point windowToContent(Point windowPixel) const {
        return {floorDivide(windowPixel.x), floorDivide(windowPixel.y)};
    }
    Size toLayer(Size desktop) const { return {desktop.cx / scale, desktop.cy / scale}; }
    Size toDesktop(Size layer) const { return {layer.cx * scale, layer.cy * scale}; }

private:
    int floorDivide(int value) const {
        return value >= 0 ? value / scale : -((-value + scale - 1) / scale);
    }
};

} // namespace platform::desktop
