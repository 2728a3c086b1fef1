// The small fish button of the about box (window class "IXOYEBTN"): pressed in while the left
// button is held, and on the release, wherever it happens, it counts as clicked and closes
// the about box as its OK button does.
#pragma once

#include "platform/windows/Window.h"

namespace mero {

inline constexpr const char* FishButtonClass = "IXOYEBTN";

// Cleared when an about box is made, set when its fish button is clicked; it keeps its value
// after the about box has gone, so that the caller can tell how it was closed.
inline bool fishPressed = false;

class FishButton : public platform::Window {
public:
    explicit FishButton(platform::Window& parent);

    void onPaint(platform::DeviceContext& dc, const platform::Rect& update) override;
    void onLeftButtonDown(platform::Point p) override;
    void onLeftButtonUp(platform::Point p) override;
};

} // namespace mero
