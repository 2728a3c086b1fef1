// The X11 backend's windows and services; its event translation is in X11Events.cpp.
#include "platform/x11/X11Backend.h"

#include "platform/desktop/IconPixels.h"
#include "platform/desktop/StackingOrder.h"
#include "platform/resources/IconDecoder.h"
#include "platform/windows/Window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <unistd.h>

namespace platform::x11 {

namespace {

// Steps the roots iterator once per screen number, so 1 gives the second screen; a display with
// fewer screens yields null.
xcb_screen_t* screenNumber(xcb_connection_t* connection, int number) {
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < number && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    return screens.rem > 0 ? screens.data : nullptr;
}

} // namespace

X11Backend::X11Backend(std::optional<int> fixedScale) : start_(std::chrono::steady_clock::now()) {
    const char* name = std::getenv("DISPLAY");
    // Used only in error messages; an unset DISPLAY shows as empty quotes.
    const std::string described = std::string("display \"") + (name != nullptr ? name : "") + "\"";
    int number = 0;
    // With a null name xcb_connect reads DISPLAY itself and writes the screen number; failure
    // shows in xcb_connection_has_error, not in a null result.
    connection_.reset(xcb_connect(nullptr, &number));
    if (xcb_connection_has_error(connection_.get()) != 0) {
        throw std::runtime_error("cannot open " + described);
    }
    xcb_screen_t* screen = screenNumber(connection_.get(), number);
    if (screen == nullptr) {
        throw std::runtime_error("cannot open " + described + ": it has no such screen");
    }
    // The window-manager flag and the work area start as placeholders that checkWindowManager
    // fills in on the next line.
    display_ = std::make_unique<X11Display>(
        X11Display{connection_.get(), screen, Atoms(connection_.get()), false, Rect{}});
    display_->checkWindowManager();
    // A window manager starting or ending later changes how windows are maximised.
    const std::uint32_t rootEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // This client's event mask on the root becomes property changes only; translateProperty
    // rereads the window manager when the root's properties change.
    xcb_change_window_attributes(connection_.get(), screen->root, XCB_CW_EVENT_MASK, &rootEvents);

    displaySize_ = {screen->width_in_pixels, screen->height_in_pixels};
    const Size workArea{display_->workArea.width(), display_->workArea.height()};
    // A given scale is taken as it is and produces no notice; otherwise chooseWindowScale weighs
    // MERO_SCALE against the work area just read.
    desktop::ScaleChoice choice{fixedScale.value_or(1), ""};
    if (!fixedScale) {
        choice = desktop::chooseWindowScale(std::getenv("MERO_SCALE"), workArea);
    }
    if (!choice.notice.empty()) {
        std::fprintf(stderr, "merovantile: %s\n", choice.notice.c_str());
    }
    mapping_ = desktop::ScreenMapping{{0, 0}, choice.scale};
    cursors_ = std::make_unique<Cursors>(connection_.get(), screen->root, choice.scale);
    xcb_flush(connection_.get());
}

X11Backend::~X11Backend() {
    // Windows go before the connection that made them.
    windows_.clear();
    // Cursors are freed on the same connection, so they go before it as well.
    cursors_.reset();
}

Size X11Backend::screenSize() const {
    return mapping_.toLayer(displaySize_);
}

std::optional<Rect> X11Backend::maximizedContent() const {
    // With a window manager, nullopt leaves the maximised size to it; without one, the work area
    // is converted into layer coordinates through mapping_.
    if (display_->windowManager) {
        return std::nullopt;
    }
    const Rect& area = display_->workArea;
    const Point origin = mapping_.toLayer(Point{area.left, area.top});
    const Size size = mapping_.toLayer(Size{area.width(), area.height()});
    return Rect{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
}

std::int64_t X11Backend::nowMs() const {
    // Milliseconds since the backend was built, on the steady clock, so wall-clock changes never
    // move it.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

LocalDateTime X11Backend::localDateTime() const {
    // Calendar time comes from the real-time clock. tm_year counts from 1900 and tm_mon from 0,
    // and nanoseconds become milliseconds, so 123456789 ns gives 123.
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec,
            static_cast<int>(now.tv_nsec / 1'000'000)};
}

std::string X11Backend::moduleFileName() const {
    std::string path(4096, '\0');
    // readlink adds no NUL. A length equal to the buffer may be truncated, so it is rejected like
    // an error.
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
        throw std::runtime_error("cannot read the program's own path from /proc/self/exe");
    }
    path.resize(static_cast<std::size_t>(length));
    return path;
}

X11Window* X11Backend::find(NativeWindowId id) {
    // With the display gone there is nothing left to show, move or raise.
    if (displayLossSeen_ || display_->lost()) {
        return nullptr;
    }
    // Reached only while the display is alive.
    const auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : found->second.get();
}

// A linear search, because the server's events name X window ids while windows_ is keyed by the
// layer's ids.
X11Window* X11Backend::findByXid(xcb_window_t xid) {
    for (auto& [id, window] : windows_) {
        if (window->xid() == xid) {
            return window.get();
        }
    }
    return nullptr;
}

void X11Backend::createWindow(NativeWindowId id, const NativeWindowInfo& info) {
    if (display_->lost()) {
        return;
    }
    // The owner's X window when the owner exists, otherwise XCB_NONE.
    const auto owner = windows_.find(info.owner);
    auto window = std::make_unique<X11Window>(
        *display_, id, info, mapping_, owner != windows_.end() ? owner->second->xid() : XCB_NONE);
    // Decoded once and shared by every later window: width, height, then the ARGB pixels.
    if (icon_.empty()) {
        const IconImage icon = loadIcon("MERO");
        icon_ = {static_cast<std::uint32_t>(icon.image.width()),
                 static_cast<std::uint32_t>(icon.image.height())};
        const auto pixels = desktop::iconArgbPixels(icon, 1);
        icon_.insert(icon_.end(), pixels.begin(), pixels.end());
    }
    window->setIcon(icon_);
    // A new window takes the current cursor, because setCursor only updates the windows that exist
    // when it runs.
    if (cursor_ != XCB_NONE) {
        window->setCursor(cursor_);
    }
    // An existing window under the same id is replaced and destroyed.
    windows_[id] = std::move(window);
}

void X11Backend::destroyWindow(NativeWindowId id) {
    // Drops the window from the modal stack and releases its capture before erasing it, so no
    // later raise or grab names a window that is gone.
    std::erase(modalStack_, id);
    if (capture_ == id) {
        setCapture(0);
    }
    windows_.erase(id);
}

void X11Backend::moveWindow(NativeWindowId id, const Rect& outer, const Rect& content) {
    if (X11Window* window = find(id)) {
        window->place(outer, content);
    }
}

void X11Backend::showWindow(NativeWindowId id, ShowState state) {
    if (X11Window* window = find(id)) {
        window->show(state);
    }
}

void X11Backend::setTitle(NativeWindowId id, const std::string& title) {
    if (X11Window* window = find(id)) {
        window->setTitle(title);
    }
}

void X11Backend::present(NativeWindowId id, const Rect& changed) {
    if (X11Window* window = find(id)) {
        window->present(changed);
        // Only presents that reached a live window are timed.
        bench_.notePresent(window->info(), changed);
    }
}

void X11Backend::activate(NativeWindowId id) {
    X11Window* window = find(id);
    if (window == nullptr) {
        return;
    }
    window->raise();
    window->focus();
    // The desktop would leave the windows it owns (the hint window) behind it: they follow,
    // without taking the keyboard from it.
    std::vector<desktop::StackedWindow> stacked;
    // Lists every window with its owner and whether it shows. The loop below raises each entry
    // after the first in turn, so each later one ends above the ones before it.
    for (const auto& [shownId, shown] : windows_) {
        stacked.push_back({shownId, shown->info().owner, shown->showState() != ShowState::Hidden});
    }
    const std::vector<NativeWindowId> order = desktop::raiseOrder(id, stacked);
    for (auto owned = std::next(order.begin()); owned != order.end(); ++owned) {
        find(*owned)->raise();
    }
    xcb_flush(connection_.get());
}

void X11Backend::setCursor(const Cursor& cursor) {
    if (display_->lost()) {
        return;
    }
    const xcb_cursor_t made = cursors_->cursorFor(cursor);
    // The same cursor as before: no window needs changing.
    if (made == cursor_) {
        return;
    }
    cursor_ = made;
    for (auto& [id, window] : windows_) {
        window->setCursor(cursor_);
    }
    xcb_flush(connection_.get());
}

void X11Backend::setCapture(NativeWindowId id) {
    // Recorded even when the display is lost, so mouseTarget and destroyWindow still see the
    // capture.
    capture_ = id;
    if (display_->lost()) {
        return;
    }
    if (X11Window* window = find(id)) {
        // Every pointer event goes to the window, in its coordinates, until released.
        constexpr std::uint16_t events = XCB_EVENT_MASK_BUTTON_PRESS |
                                         XCB_EVENT_MASK_BUTTON_RELEASE |
                                         XCB_EVENT_MASK_POINTER_MOTION;
        // The grab's reply is discarded, so a refused grab passes silently. An id with no live
        // window, such as 0, releases the grab instead.
        xcb_discard_reply(connection_.get(),
                          xcb_grab_pointer(connection_.get(), 0, window->xid(), events,
                                           XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                                           XCB_NONE, XCB_CURRENT_TIME)
                              .sequence);
    } else {
        xcb_ungrab_pointer(connection_.get(), XCB_CURRENT_TIME);
    }
    xcb_flush(connection_.get());
}

void X11Backend::beep(int) {
    // When the sound device plays the beep, the bell is skipped.
    if (beeper_.beep(nowMs())) {
        return;
    }
    // No sound device: the display's bell, which the desktop may sound, flash or leave
    // silent as the player has set it.
    if (!display_->lost()) {
        xcb_bell(connection_.get(), 0);
        xcb_flush(connection_.get());
    }
}

void X11Backend::modalLoopStarted(Window& modal) {
    const NativeWindowId id = modal.handle();
    // The newest modal is at the back; raiseModalOver raises it.
    modalStack_.push_back(id);
    if (X11Window* window = find(id)) {
        window->raise();
        window->focus();
        xcb_flush(connection_.get());
    }
}

void X11Backend::modalLoopEnded(Window& modal) {
    // Searches from the back, so only the latest entry for this window goes, and nested loops on
    // one window unwind one at a time; std::next(found).base() is that element as a forward
    // iterator.
    const auto found = std::find(modalStack_.rbegin(), modalStack_.rend(), modal.handle());
    if (found != modalStack_.rend()) {
        modalStack_.erase(std::next(found).base());
    }
}

void X11Backend::raiseModalOver(X11Window& clicked) {
    // A click on the top modal itself, or with no modal running, changes nothing; a click on any
    // other window brings the modal back on top with the focus.
    if (modalStack_.empty() || modalStack_.back() == clicked.id()) {
        return;
    }
    if (X11Window* modal = find(modalStack_.back())) {
        modal->raise();
        modal->focus();
    }
}

} // namespace platform::x11
