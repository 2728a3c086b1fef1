// The desktop backend on an X11 display, straight on xcb: one X window per top-level window,
// the keyboard through xkbcommon in whatever layout the user has, the mouse and its wheel, the
// era's cursors, the beep (or the display's bell), and termination signals and the loss of the
// display read as a quit. Everything waits in one poll on the connection and the signal pipe.
#pragma once

#include "platform/Backend.h"
#include "platform/desktop/AlsaBeeper.h"
#include "platform/desktop/BenchTiming.h"
#include "platform/desktop/DisplayScale.h"
#include "platform/desktop/SignalWatch.h"
#include "platform/x11/Cursors.h"
#include "platform/x11/Keyboard.h"
#include "platform/x11/X11Display.h"
#include "platform/x11/X11Window.h"
#include "platform/x11/XcbHandles.h"

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::x11 {

class X11Backend : public Backend {
public:
    // Opens the display DISPLAY names; throws std::runtime_error saying why when it cannot.
    // The scale follows the display's size unless MERO_SCALE (1 ... 8) is set, or a scale is
    // given here (for tests), which is taken as it is.
    explicit X11Backend(std::optional<int> fixedScale = std::nullopt);
    ~X11Backend() override;
    X11Backend(const X11Backend&) = delete;
    X11Backend& operator=(const X11Backend&) = delete;

    int scale() const { return mapping_.scale; }
    // Whether the program ended because the connection to the display was lost.
    bool lostDisplay() const { return displayLossSeen_; }

    Size screenSize() const override;
    std::int64_t nowMs() const override;
    LocalDateTime localDateTime() const override;
    std::string moduleFileName() const override;
    void createWindow(NativeWindowId id, const NativeWindowInfo& info) override;
    void destroyWindow(NativeWindowId id) override;
    void moveWindow(NativeWindowId id, const Rect& outer, const Rect& content) override;
    void showWindow(NativeWindowId id, ShowState state) override;
    void setTitle(NativeWindowId id, const std::string& title) override;
    void present(NativeWindowId id, const Rect& changed) override;
    void activate(NativeWindowId id) override;
    void setCursor(const Cursor& cursor) override;
    void setCapture(NativeWindowId id) override;
    void beep(int type) override;
    int frameIntervalMs() const override { return 16; }
    // Without a window manager a maximised window covers the work area.
    std::optional<Rect> maximizedContent() const override;
    std::optional<InputEvent> waitEvent(std::optional<std::int64_t> deadlineMs) override;
    std::optional<InputEvent> pollEvent() override;
    void modalLoopStarted(Window& modal) override;
    void modalLoopEnded(Window& modal) override;
    void logEvent(const std::string&) override {}

private:
    // Null for every window once the display is lost.
    X11Window* find(NativeWindowId id);
    X11Window* findByXid(xcb_window_t xid);
    void translate(const xcb_generic_event_t& event);
    void translateButton(const xcb_button_press_event_t& event, bool press);
    void translateMotion(const xcb_motion_notify_event_t& event);
    void translateKey(const xcb_key_press_event_t& event, bool press);
    void translateConfigure(const xcb_configure_notify_event_t& event);
    void translateProperty(const xcb_property_notify_event_t& event);
    // Reads the state the window manager gave the window; tells the layer when it changed.
    void followWindowManagerState(X11Window& window);
    // Tells the layer of a place or size the desktop gave the window.
    void followGeometry(X11Window& window, const X11Window::Geometry& geometry);
    // The window mouse input goes to, and the point in its content.
    X11Window* mouseTarget(xcb_window_t under);
    Point contentPoint(X11Window& target, xcb_window_t reported, Point at, Point root) const;
    void raiseModalOver(X11Window& clicked);
    void waitForActivity(int timeoutMs);
    void push(InputType type, NativeWindowId window);
    // The keyboard, read from the server at the first key: reading and compiling its layout is
    // a tenth of the work to the first painted table, which no key needs.
    Keyboard* keyboard();

    XcbConnectionPtr connection_;
    std::unique_ptr<X11Display> display_;
    std::unique_ptr<Keyboard> keyboard_;
    std::unique_ptr<Cursors> cursors_;
    desktop::ScreenMapping mapping_;
    Size displaySize_;
    std::chrono::steady_clock::time_point start_;
    std::map<NativeWindowId, std::unique_ptr<X11Window>> windows_;
    std::vector<NativeWindowId> modalStack_;
    std::deque<InputEvent> pending_;
    desktop::SignalWatch signals_;
    desktop::BenchTiming bench_;
    desktop::AlsaBeeper beeper_;
    std::vector<std::uint32_t> icon_; // the icon property, made at the first window
    xcb_cursor_t cursor_ = XCB_NONE;
    NativeWindowId capture_ = 0;
    // The connection's socket may hold events xcb has not read yet.
    bool displayReadable_ = true;
    // The connection to the display was lost and the program told to end.
    bool displayLossSeen_ = false;
    bool keyboardUnreadable_ = false;
};

} // namespace platform::x11
