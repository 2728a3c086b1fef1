// A device context on a window's client area, taken for one drawing: it draws into the
// top-level window's surface at the window's place, clipped to it, and on release tells the
// backend which rectangle changed. Window::getDC() returns one by value (no copy is made).
#pragma once

#include "platform/drawing/DeviceContext.h"

#include <optional>

namespace platform {

class Window;

class WindowDC : public DeviceContext {
public:
    // clip: an extra clip in the window's client coordinates (the paint cycle's update area).
    explicit WindowDC(Window& window, std::optional<Rect> clip = std::nullopt);
    ~WindowDC();

    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    Window& window() { return *window_; }

    // InvertRect that the event log sees when it is done on the main window.
    void invertRect(const Rect& rect);

private:
    Window* window_;
};

} // namespace platform
