// The desktop backend's windows and services; its event translation is in SdlEvents.cpp.
#include "platform/sdl/SdlBackend.h"

#include "platform/desktop/StackingOrder.h"
#include "platform/resources/IconDecoder.h"
#include "platform/sdl/DesktopDisplay.h"
#include "platform/sdl/DisplayLoss.h"
#include "platform/sdl/IconSurface.h"
#include "platform/sdl/X11Access.h"
#include "platform/sdl/X11Exposure.h"
#include "platform/windows/Window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string_view>
#include <unistd.h>

namespace platform::sdl {

using desktop::chooseWindowScale;
using desktop::raiseOrder;
using desktop::ScaleChoice;
using desktop::StackedWindow;

class SdlBackend::SdlSession {
public:
    SdlSession() {
        // Drawing goes to the window surface in memory; the accelerated path would load a
        // software GL stack of many megabytes and threads to show the same pixels.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Termination signals are ours (SignalWatch), so the records are saved on the way out.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        // A click on an inactive window is also a click on what it shows, as on the old desktop.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Without a session bus there is no input method or desktop service to talk to, and
        // libdbus would start a helper process to look for one, slowing every start.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
        const std::string display = chooseVideoDriver();
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error("cannot open " + display + ": " + SDL_GetError());
        }
    }
    ~SdlSession() {
        // Closing SDL's connections to a server that has gone would end the program with
        // Xlib's exit(1) instead of the status main returns.
        if (!displayLost()) {
            SDL_Quit();
        }
    }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

SdlBackend::SdlBackend(std::optional<int> fixedScale)
    : session_(std::make_unique<SdlSession>()), start_(std::chrono::steady_clock::now()) {
    SDL_Rect bounds{0, 0, 640, 480};
    SDL_GetDisplayBounds(0, &bounds);
    SDL_Rect usable = bounds;
    SDL_GetDisplayUsableBounds(0, &usable);
    ScaleChoice choice{fixedScale.value_or(1), ""};
    if (!fixedScale) {
        choice = chooseWindowScale(std::getenv("MERO_SCALE"), {usable.w, usable.h});
    }
    if (!choice.notice.empty()) {
        std::fprintf(stderr, "merovantile: %s\n", choice.notice.c_str());
    }
    const int scale = choice.scale;
    mapping_ = ScreenMapping{{bounds.x, bounds.y}, scale};
    displaySize_ = {bounds.w, bounds.h};
    // One frame of the display's refresh; a display that does not say is taken as 60 Hz.
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) {
        frameIntervalMs_ = std::max(1, (1000 + mode.refresh_rate - 1) / mode.refresh_rate);
    }
    watchX11Exposures();
}

SdlBackend::~SdlBackend() {
    if (displayLost()) {
        abandonWindows();
    }
    // Windows go before the session that made them.
    windows_.clear();
    cursors_.clear();
    icon_.reset();
}

Size SdlBackend::screenSize() const {
    return mapping_.toLayer(displaySize_);
}

std::int64_t SdlBackend::nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

LocalDateTime SdlBackend::localDateTime() const {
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

std::string SdlBackend::moduleFileName() const {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
        throw std::runtime_error("cannot read the program's own path from /proc/self/exe");
    }
    path.resize(static_cast<std::size_t>(length));
    return path;
}

void SdlBackend::abandonWindows() {
    // SDL waits for the server's answer when it hides or destroys a window, and Xlib's wait
    // on a dead connection never ends: the windows went with the server.
    for (auto& [id, window] : windows_) {
        [[maybe_unused]] DesktopWindow* abandoned = window.release();
    }
    windows_.clear();
}

DesktopWindow* SdlBackend::find(NativeWindowId id) {
    // With the display gone there is nothing left to show, move or raise.
    if (displayLost()) {
        return nullptr;
    }
    const auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : found->second.get();
}

DesktopWindow* SdlBackend::findBySdlId(Uint32 sdlId) {
    for (auto& [id, window] : windows_) {
        if (window->sdlId() == sdlId) {
            return window.get();
        }
    }
    return nullptr;
}

void SdlBackend::createWindow(NativeWindowId id, const NativeWindowInfo& info) {
    if (displayLost()) {
        return;
    }
    displayMayHaveEvents_ = true;
    auto window = std::make_unique<DesktopWindow>(id, info, mapping_);
    if (!icon_) {
        icon_ = makeIconSurface(loadIcon("MERO"), 1);
    }
    window->setIcon(*icon_);
    if (displayFd_ < 0) {
        if (const auto x11 = x11HandlesOf(window->sdlWindow())) {
            display_ = x11->display;
            displayFd_ = ConnectionNumber(display_);
            watchForDisplayLoss(display_);
        }
    }
    windows_[id] = std::move(window);
}

void SdlBackend::destroyWindow(NativeWindowId id) {
    displayMayHaveEvents_ = true;
    std::erase(modalStack_, id);
    if (capture_ == id) {
        setCapture(0);
    }
    if (displayLost()) {
        abandonWindows();
    }
    windows_.erase(id);
}

void SdlBackend::moveWindow(NativeWindowId id, const Rect& outer, const Rect& content) {
    displayMayHaveEvents_ = true;
    if (DesktopWindow* window = find(id)) {
        learnDesktopFrame();
        window->place(outer, content);
    }
}

void SdlBackend::showWindow(NativeWindowId id, ShowState state) {
    displayMayHaveEvents_ = true;
    if (DesktopWindow* window = find(id)) {
        learnDesktopFrame();
        window->show(state);
    }
}

void SdlBackend::learnDesktopFrame() {
    // A window about to be placed may not know its frame yet; the ones already shown do.
    for (const bool evenMaximized : {false, true}) {
        for (auto& [id, window] : windows_) {
            if (window->learnFrame(evenMaximized)) {
                return;
            }
        }
    }
}

void SdlBackend::setTitle(NativeWindowId id, const std::string& title) {
    displayMayHaveEvents_ = true;
    if (DesktopWindow* window = find(id)) {
        window->setTitle(title);
    }
}

void SdlBackend::present(NativeWindowId id, const Rect& changed) {
    if (DesktopWindow* window = find(id)) {
        window->present(changed);
        bench_.notePresent(window->info(), changed);
    }
    // Putting a picture on the screen can take a round trip (SDL's path, or the first look at
    // a window), which brings events along; the queues say so without a system call, so a
    // clock tick reads nothing more.
    displayMayHaveEvents_ = displayMayHaveEvents_ || display_ == nullptr || eventsAlreadyRead();
}

bool SdlBackend::eventsAlreadyRead() const {
    return (display_ != nullptr && XEventsQueued(display_, QueuedAlready) > 0) ||
           SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

bool SdlBackend::eventsReadByXcb() const {
    // A large picture sent in bands makes xcb read the socket while it waits to write; the
    // events it reads then stay in xcb's own queue, where neither the socket nor Xlib's
    // count shows them until a reading check moves them over.
    return display_ != nullptr && XEventsQueued(display_, QueuedAfterReading) > 0;
}

void SdlBackend::activate(NativeWindowId id) {
    displayMayHaveEvents_ = true;
    DesktopWindow* window = find(id);
    if (window == nullptr) {
        return;
    }
    SDL_RaiseWindow(window->sdlWindow());
    // The raise only asks a window manager for the keyboard; without one nobody answers, and
    // a dialog that just closed would leave the keyboard with no window at all.
    if (window->showState() == ShowState::Normal || window->showState() == ShowState::Maximized) {
        SDL_SetWindowInputFocus(window->sdlWindow());
    }
    // The desktop would leave the windows it owns (the hint window) behind it: they follow,
    // without taking the keyboard from it.
    std::vector<StackedWindow> stacked;
    for (const auto& [shownId, shown] : windows_) {
        stacked.push_back({shownId, shown->info().owner, shown->showState() != ShowState::Hidden});
    }
    const std::vector<NativeWindowId> order = raiseOrder(id, stacked);
    for (auto owned = std::next(order.begin()); owned != order.end(); ++owned) {
        find(*owned)->raiseWithoutFocus();
    }
}

void SdlBackend::setCursor(const Cursor& cursor) {
    if (displayLost()) {
        return;
    }
    displayMayHaveEvents_ = true;
    auto& made = cursors_[cursor.name()];
    if (!made) {
        made = makeCursor(cursor, mapping_.scale);
    }
    if (made) {
        SDL_SetCursor(made.get());
    }
}

void SdlBackend::setCapture(NativeWindowId id) {
    displayMayHaveEvents_ = true;
    capture_ = id;
    if (!displayLost()) {
        SDL_CaptureMouse(id != 0 ? SDL_TRUE : SDL_FALSE);
    }
}

void SdlBackend::beep(int) {
    if (beeper_.beep(nowMs())) {
        return;
    }
    // No sound device: the desktop's own bell, which it may sound, flash or leave silent as
    // the player has set it.
    if (display_ != nullptr && !displayLost()) {
        XBell(display_, 0);
        XFlush(display_);
    }
}

void SdlBackend::modalLoopStarted(Window& modal) {
    displayMayHaveEvents_ = true;
    const NativeWindowId id = modal.handle();
    modalStack_.push_back(id);
    DesktopWindow* window = find(id);
    if (window == nullptr) {
        return;
    }
    if (DesktopWindow* owner = find(window->info().owner)) {
        SDL_SetWindowModalFor(window->sdlWindow(), owner->sdlWindow());
    }
    SDL_RaiseWindow(window->sdlWindow());
}

void SdlBackend::modalLoopEnded(Window& modal) {
    const auto found = std::find(modalStack_.rbegin(), modalStack_.rend(), modal.handle());
    if (found != modalStack_.rend()) {
        modalStack_.erase(std::next(found).base());
    }
}

void SdlBackend::raiseModalOver(DesktopWindow& clicked) {
    if (modalStack_.empty() || modalStack_.back() == clicked.id()) {
        return;
    }
    if (DesktopWindow* modal = find(modalStack_.back())) {
        SDL_RaiseWindow(modal->sdlWindow());
    }
}

} // namespace platform::sdl
