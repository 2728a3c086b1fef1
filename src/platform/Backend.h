// What a backend gives the windowing layer: the screen, the clock, native windows that show
// the top-level windows' surfaces, input, the cursor, the beep and the event log. The headless,
// SDL2 and browser backends implement it; nothing above the layer sees it.
#pragma once

#include "platform/Clock.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Geometry.h"
#include "platform/windows/Cursor.h"
#include "platform/windows/VirtualKeys.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class Window;

// One per top-level window, never reused during a run: the window's own handle.
using NativeWindowId = std::uint32_t;

// Where a composition goes, piece by piece: each piece copies `from` (in source's pixels) to
// `at` (content coordinates), later pieces over earlier ones. A backend draws the pieces
// straight into its own screen memory, so no window-sized picture is made in between.
class ContentTarget {
public:
    virtual ~ContentTarget() = default;
    virtual void copy(const Bitmap& source, const Rect& from, Point at) = 0;
};

// What a native window shows, in content coordinates: the menu-bar strip (if any) at the top,
// the client surface below it, and any open popup menu drawn over both. Our frame and caption
// are not part of it: the desktop draws those (the headless backend needs none).
class NativeContent {
public:
    virtual ~NativeContent() = default;
    virtual Size contentSize() const = 0;
    // Height of the menu-bar strip at the top of the content (0 without a menu).
    virtual int menuBarHeight() const = 0;
    // Draws the whole content into target, which has contentSize().
    virtual void compose(Bitmap& target) const = 0;
    // Draws only `area` of the content (clipped to it) into target.
    virtual void composeArea(ContentTarget& target, const Rect& area) const = 0;
};

struct NativeWindowInfo {
    std::string title;
    Rect outer;           // the outer window in screen coordinates, our frame and caption included
    Rect content;         // the content (menu strip + client) in screen coordinates
    bool caption = false; // has a title bar
    bool resizable = false; // has a sizing frame
    bool dialogFrame = false;
    bool systemMenu = false;               // the caption offers the window's menu
    bool minimizeBox = false;              // the caption offers minimising
    bool maximizeBox = false;              // the caption offers maximising
    bool popup = false;                    // a popup or dialog, not an overlapped main window
    NativeWindowId owner = 0;              // 0 for none
    const NativeContent* source = nullptr; // lives as long as the native window
};

enum class ShowState { Hidden, Normal, Minimized, Maximized };

enum class InputType {
    MouseDown,
    MouseUp,
    MouseMove,
    MouseWheel, // the wheel turned by `wheelNotches`, with the pointer at `position`
    KeyDown,
    KeyUp,
    // Typed text in `text`, UTF-8, after the key that made it: whole characters as the layout,
    // dead keys, compose or an input method finished them (never the dead key alone). Keys
    // held as commands (Control or Alt, but not AltGr) send none. Each character reaches the
    // window with the keyboard as one WM_CHAR.
    Text,
    CloseRequest, // the desktop's close button, or a termination signal for the main window
    Minimize,
    Restore,
    Maximize,
    Moved,   // the desktop moved the window: position is the new outer top-left, screen
    Resized, // the desktop resized the content: size is the new content size
    Quit,    // the whole session ends (as a close of the main window)
};

enum class MouseButton { None, Left, Right };

struct InputEvent {
    InputType type = InputType::MouseMove;
    NativeWindowId window = 0;
    Point position; // mouse: content coordinates; Moved: screen position of the outer corner
    Size size;      // Resized
    MouseButton button = MouseButton::None;
    int wheelNotches = 0; // MouseWheel: positive away from the user (scroll up), negative toward
    int virtualKey = 0;   // KeyDown, KeyUp
    Modifiers modifiers;
    std::string text; // Text
};

// Only where input comes from is a backend's to say; every other call has a harmless default,
// as a null driver has: the system's clocks and the program's own path, a 640 x 480 screen,
// and nothing done for windows, the cursor, the capture, the beep, modal loops and the event
// log. A backend overrides what it does differently.
class Backend {
public:
    virtual ~Backend() = default;

    // The next input event, waiting for it at most until deadlineMs (nowMs() time); without a
    // deadline it waits as long as it takes. Nothing when the deadline passes first.
    virtual std::optional<InputEvent> waitEvent(std::optional<std::int64_t> deadlineMs) = 0;
    // The next input event that is already there, without waiting.
    virtual std::optional<InputEvent> pollEvent() = 0;

    // The size the layer's look is made for.
    virtual Size screenSize() const { return {640, 480}; }
    // A monotonic clock in milliseconds (the default counts from the backend's making).
    virtual std::int64_t nowMs() const;
    virtual LocalDateTime localDateTime() const;
    // Full path of the program's executable; its directory is the program directory.
    virtual std::string moduleFileName() const;

    virtual void createWindow(NativeWindowId /*id*/, const NativeWindowInfo& /*info*/) {}
    virtual void destroyWindow(NativeWindowId /*id*/) {}
    // New outer and content rectangles (screen); the content size may have changed.
    virtual void moveWindow(NativeWindowId, const Rect& /*outer*/, const Rect& /*content*/) {}
    virtual void showWindow(NativeWindowId /*id*/, ShowState /*state*/) {}
    virtual void setTitle(NativeWindowId /*id*/, const std::string& /*title*/) {}
    // The area (content coordinates) of the native window that changed: read it again through
    // the window's NativeContent.
    virtual void present(NativeWindowId /*id*/, const Rect& /*changed*/) {}
    // Bring the native window to the front and give it the keyboard.
    virtual void activate(NativeWindowId /*id*/) {}

    virtual void setCursor(const Cursor& /*cursor*/) {}
    // Mouse events go to this native window even outside it; 0 releases.
    virtual void setCapture(NativeWindowId /*id*/) {}
    virtual void beep(int /*type*/) {}

    // How long one picture stays on the display before the next can replace it (0: pictures
    // are not shown to anyone, as on the headless screen).
    virtual int frameIntervalMs() const { return 0; }

    // Where a maximised window's content (menu strip and client, screen coordinates) goes when
    // the backend knows it better than the layer's reckoning from the screen's size, which
    // leaves room for a title bar above; nothing otherwise.
    virtual std::optional<Rect> maximizedContent() const { return std::nullopt; }

    // A modal window's nested loop starts (the headless backend applies its scripted answer).
    virtual void modalLoopStarted(Window& /*modal*/) {}
    virtual void modalLoopEnded(Window& /*modal*/) {}
    // One line of the event log (see EventLog.h), and whether the lines go anywhere.
    virtual void logEvent(const std::string& /*line*/) {}
    virtual bool keepsEventLog() const { return false; }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace platform
