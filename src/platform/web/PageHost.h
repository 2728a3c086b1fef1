// What the browser backend needs of the page it runs in: its clock, its input, the canvas,
// the cursor, the sound and a way to wait. The browser gives it; tests give a fake.
#pragma once

#include "platform/Clock.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Geometry.h"
#include "platform/windows/VirtualKeys.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform::web {

enum class PageInputType {
    MouseDown,
    MouseUp,
    MouseMove,
    Wheel,
    KeyDown,
    KeyUp,
    Text,
    Hidden,  // the tab went to the background or the window was minimised
    Shown,   // and came back
    Resized, // the page's size or pixel ratio changed: screen and scale are new
};

// One thing the page saw, positions in screen units (canvas pixels).
struct PageInput {
    PageInputType type = PageInputType::MouseMove;
    Point position;
    int button = 0; // 0 left, 2 right (the page's numbering)
    int wheelNotches = 0;
    int virtualKey = 0;
    Modifiers modifiers;
    std::string text;
};

class PageHost {
public:
    virtual ~PageHost() = default;
    // A monotonic clock in milliseconds.
    virtual double nowMs() const = 0;
    virtual LocalDateTime localDateTime() const = 0;
    // The screen in units (the page's size in device pixels over the scale it chose).
    virtual Size screenSize() const = 0;
    virtual std::optional<PageInput> nextInput() = 0;
    // Returns after at most timeoutMs (none: no limit), or as soon as input comes.
    virtual void waitForInput(std::optional<double> timeoutMs) = 0;
    // Puts `area` of the screen picture on the canvas; `screen` has screenSize().
    virtual void paint(Bitmap& screen, const Rect& area) = 0;
    // A CSS cursor: "default", "crosshair", or the name of a program cursor given earlier.
    virtual void setCursor(const std::string& name) = 0;
    virtual void defineCursor(const std::string& name, const std::string& curFileBase64,
                              Point hotSpot) = 0;
    virtual void beep() = 0;
    virtual void setTitle(const std::string& title) = 0;
    // The main window's whole content has reached the canvas for the first time.
    virtual void firstTablePainted() {}
    // A text field of the game has the keyboard (where it lies on the screen), or none has:
    // the page shows or hides a device's on-screen keyboard.
    virtual void setTextField(const std::optional<Rect>& /*field*/) {}
};

} // namespace platform::web
