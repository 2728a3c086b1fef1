// One X window showing one top-level window of the layer: its place and state kept in step
// with the window manager's, its content sent by the presenter and drawn again where the
// server says it was uncovered.
#pragma once

#include "platform/Backend.h"
#include "platform/desktop/DisplayScale.h"
#include "platform/x11/X11Display.h"
#include "platform/x11/XcbPresenter.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform::x11 {

class X11Window {
public:
    // Makes the X window, unmapped, at the place and size info asks for.
    X11Window(X11Display& display, NativeWindowId id, const NativeWindowInfo& info,
              const desktop::ScreenMapping& mapping, xcb_window_t owner);
    ~X11Window();
    X11Window(const X11Window&) = delete;
    X11Window& operator=(const X11Window&) = delete;

    NativeWindowId id() const { return id_; }
    xcb_window_t xid() const { return window_; }
    const NativeWindowInfo& info() const { return info_; }
    ShowState showState() const { return state_; }
    // Where the content is on the display (desktop pixels), as far as we know.
    Point contentPosition() const { return placedAt_; }

    void setTitle(const std::string& title);
    void setIcon(std::span<const std::uint32_t> iconProperty);
    void setCursor(xcb_cursor_t cursor);
    void place(const Rect& outer, const Rect& content);
    void show(ShowState state);
    void raise();
    // Gives the window the keyboard when it can take it.
    void focus();

    // Notes that `changed` (content units) is to be read again from the layer and sent;
    // sendPresented sends what was noted since it last ran. The layer's first paint presents
    // each pile and then the whole table: only the table is sent.
    void present(const Rect& changed);
    void sendPresented();
    // Notes uncovered desktop pixels; the server numbered its report by the last request it
    // had handled (afterRequest): what the drawing since the window last showed nothing of
    // ours began after is drawn over by that drawing, not drawn again.
    void noteExposure(const Rect& pixels, std::uint32_t afterRequest);
    // Draws what the window still owes the display once the layer is idle: all of it once
    // shown, what the layer's drawing since has not reached, or what was uncovered; returns
    // whether it drew.
    bool drawOwed();

    // The window manager's view of the window, from its configure event (content position on
    // the display and size, desktop pixels): what the layer is told, if anything.
    std::optional<Point> outerPositionIfMovedByUser(Point desktopContentPosition);
    // Whether a configure event (numbered by the last request the server had handled) came
    // after our last request to move or size the window: earlier ones tell of places and
    // sizes already replaced, and would send the layer back to them.
    bool answersLastConfigure(std::uint32_t eventSequence) const;
    std::optional<Size> contentSizeIfResizedByUser(Size desktopSize);
    // The state the window manager gave the window, read from its properties.
    ShowState stateFromWindowManager() const;
    // The desktop changed the state itself (the user minimised, restored or maximised).
    void noteState(ShowState state);
    void noteParent(xcb_window_t parent) { parent_ = parent; }

    // A window manager changing the window's state moves and sizes it in steps (a restored
    // window first shows its maximised size in its new frame): from the change until the
    // manager says where it put it (a synthetic configure) or a moment passes, its reports
    // are held, and only the last counts.
    struct Geometry {
        Point position; // the content's, on the screen
        Size size;
    };
    bool settling(std::chrono::steady_clock::time_point now) const { return now < settlingUntil_; }
    void hold(const Geometry& geometry) { held_ = geometry; }
    void endSettling() {
        settlingUntil_ = {};
        held_.reset();
    }
    // The report held back once the moment passed without the manager's word.
    std::optional<Geometry> takeSettled(std::chrono::steady_clock::time_point now);
    std::optional<std::chrono::steady_clock::time_point> settlingEnds() const;
    xcb_window_t parent() const { return parent_; }

private:
    void describeToWindowManager(xcb_window_t owner);
    void setNormalHints();
    void configure(std::optional<Point> position, std::optional<Size> size);
    void setMaximizedState(bool maximized);
    // Reads `changed` (content units) again from the layer and sends it.
    void send(const Rect& changed);

    X11Display& display_;
    NativeWindowId id_;
    NativeWindowInfo info_;
    desktop::ScreenMapping mapping_;
    xcb_window_t window_;
    xcb_window_t parent_;
    std::unique_ptr<XcbPresenter> presenter_;
    ShowState state_ = ShowState::Hidden;
    bool stale_ = true; // the window shows nothing of ours (new, resized, shown again)
    bool drawWhenSettled_ = false;
    Rect exposedArea_; // desktop pixels uncovered since the last drawing
    // The first request of the drawing since the window last showed nothing of ours, and the
    // content (content units) that drawing has not reached yet.
    std::optional<std::uint32_t> drawingFrom_;
    Rect owedArea_;
    std::vector<Rect> presented_; // presented, not yet sent; none inside another
    std::vector<Rect> sending_;   // those being sent, kept for its room
    Point placedAt_;              // desktop position of the content we asked for last
    Size placedSize_;             // desktop size we asked for last
    std::optional<std::uint32_t> lastConfigure_; // the number of our last configure request
    // Where the content was when the window last left its normal state: the place the desktop
    // itself puts it back when it restores the window.
    std::optional<Point> normalPlace_;
    bool restoredByDesktop_ = false; // and the desktop just did, with nothing placed since
    std::chrono::steady_clock::time_point settlingUntil_{};
    std::optional<Geometry> held_;
    // Until when a newly shown window may still be where the window manager put it while
    // taking it in, rather than where we asked for it.
    std::chrono::steady_clock::time_point unsettledPlaceUntil_{};
};

} // namespace platform::x11
