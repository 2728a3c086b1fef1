// The desktop backend's input: SDL events turned into the layer's input events, and the wait
// for the next one on the display connection and the signal pipe together.
#include "platform/sdl/DisplayLoss.h"
#include "platform/sdl/KeyMap.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/X11Exposure.h"

#include <algorithm>
#include <climits>
#include <poll.h>

namespace platform::sdl {

namespace {

InputEvent eventFor(InputType type, NativeWindowId window) {
    InputEvent event;
    event.type = type;
    event.window = window;
    return event;
}

} // namespace

std::optional<InputEvent> SdlBackend::pollEvent() {
    if (pending_.empty() && signals_.takeSignal()) {
        pending_.push_back(eventFor(InputType::Quit, 0));
    }
    beeper_.closeWhenDone(nowMs());
    // Reading the display connection costs system calls; once it is read dry it needs reading
    // again only after a wait or after a call that talked to the display (see talkedToDisplay).
    SDL_Event event;
    while (pending_.empty()) {
        if (displayMayHaveEvents_ && !displayLost()) {
            displayMayHaveEvents_ = false;
            SDL_PumpEvents();
        }
        if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0) {
            break;
        }
        translate(event);
    }
    if (!displayLossSeen_ && displayLost()) {
        // Events after this would never come: end as Exit does, once.
        displayLossSeen_ = true;
        pending_.push_back(eventFor(InputType::Quit, 0));
    }
    if (pending_.empty()) {
        // SDL's window surface keeps what it is given: its windows are drawn as soon as the
        // desktop's events are in. On X11 that waits for the layer's own painting (waitEvent).
        for (auto& [id, window] : windows_) {
            if (!displayLossSeen_ && !window->drawsStraightToX11() &&
                window->drawIfShownUndrawn()) {
                displayMayHaveEvents_ = true;
            }
        }
        return std::nullopt;
    }
    InputEvent next = std::move(pending_.front());
    pending_.pop_front();
    return next;
}

std::optional<InputEvent> SdlBackend::waitEvent(std::optional<std::int64_t> deadlineMs) {
    for (;;) {
        if (auto event = pollEvent()) {
            return event;
        }
        // Only now, with the layer's own painting done: a window shown or uncovered with a
        // paint of the layer still to come is then drawn once, not a second time before it.
        for (auto& [id, window] : windows_) {
            if (!displayLossSeen_ && window->drawIfShownUndrawn()) {
                displayMayHaveEvents_ = true;
            }
        }
        const std::int64_t now = nowMs();
        if (deadlineMs && now >= *deadlineMs) {
            return std::nullopt;
        }
        bench_.noteIdle();
        std::optional<std::int64_t> wakeAt = deadlineMs;
        if (const auto audioCheck = beeper_.nextCheckMs()) {
            wakeAt = wakeAt ? std::min(*wakeAt, *audioCheck) : *audioCheck;
        }
        const int timeout =
            wakeAt ? static_cast<int>(std::clamp<std::int64_t>(*wakeAt - now, 0, INT_MAX)) : -1;
        waitForActivity(timeout);
    }
}

void SdlBackend::waitForActivity(int timeoutMs) {
    if (displayFd_ >= 0 && !displayLossSeen_) {
        // Calls made while handling the last events (a window restored, a frame asked for)
        // can have read new events into Xlib's queue or put some straight into SDL's: the
        // socket would not wake us for those, nor for what xcb read on its own.
        if (eventsAlreadyRead() || eventsReadByXcb()) {
            displayMayHaveEvents_ = true;
            return;
        }
        // Everything SDL had read is handled (pollEvent pumped the connection dry), so the
        // connection's socket and the signal pipe are all there is to wait for. A wait that
        // ends at its deadline (the next clock tick) leaves the connection as dry as it was.
        pollfd watched[2] = {{displayFd_, POLLIN, 0}, {signals_.fd(), POLLIN, 0}};
        const int ready = poll(watched, 2, timeoutMs);
        displayMayHaveEvents_ = displayMayHaveEvents_ || ready < 0 || watched[0].revents != 0;
        return;
    }
    displayMayHaveEvents_ = true;
    // Another video driver: wait in slices so that a signal is seen soon.
    constexpr int SliceMs = 100;
    SDL_WaitEventTimeout(nullptr, timeoutMs < 0 ? SliceMs : std::min(timeoutMs, SliceMs));
}

void SdlBackend::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        translateWindowEvent(event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
        translateMouseButton(event.button, InputType::MouseDown);
        break;
    case SDL_MOUSEBUTTONUP:
        translateMouseButton(event.button, InputType::MouseUp);
        break;
    case SDL_MOUSEMOTION:
        translateMouseMotion(event.motion);
        break;
    case SDL_MOUSEWHEEL:
        translateMouseWheel(event.wheel);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        DesktopWindow* window = findBySdlId(event.key.windowID);
        const int virtualKey = virtualKeyFromSdl(event.key.keysym.sym);
        if (window == nullptr || virtualKey == 0) {
            break;
        }
        InputEvent key = eventFor(event.type == SDL_KEYDOWN ? InputType::KeyDown : InputType::KeyUp,
                                  window->id());
        key.virtualKey = virtualKey;
        key.modifiers = modifiersFromSdl(event.key.keysym.mod);
        pending_.push_back(std::move(key));
        break;
    }
    case SDL_TEXTINPUT: {
        DesktopWindow* window = findBySdlId(event.text.windowID);
        if (window == nullptr ||
            !isTyping(static_cast<Uint16>(SDL_GetModState()), event.text.text)) {
            break;
        }
        InputEvent text = eventFor(InputType::Text, window->id());
        text.text = event.text.text;
        pending_.push_back(std::move(text));
        break;
    }
    case SDL_SYSWMEVENT:
        if (const auto exposure = x11ExposureOf(*event.syswm.msg)) {
            for (auto& [id, window] : windows_) {
                if (window->x11Window() == exposure->window) {
                    window->noteExposedArea(exposure->area, exposure->afterRequest);
                }
            }
        }
        break;
    case SDL_QUIT:
        // With SDL's signal handlers and its quit on the last window's close both off, this
        // is the display going away under a driver that does not go through Xlib (Wayland).
        pending_.push_back(eventFor(InputType::Quit, 0));
        break;
    default:
        break;
    }
}

void SdlBackend::translateWindowEvent(const SDL_WindowEvent& event) {
    DesktopWindow* window = findBySdlId(event.windowID);
    if (window == nullptr) {
        return;
    }
    const NativeWindowId id = window->id();
    const ShowState before = window->showState();
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        pending_.push_back(eventFor(InputType::CloseRequest, id));
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        window->noteState(ShowState::Minimized);
        if (before != ShowState::Minimized) {
            pending_.push_back(eventFor(InputType::Minimize, id));
        }
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
        window->noteState(ShowState::Maximized);
        if (before != ShowState::Maximized) {
            pending_.push_back(eventFor(InputType::Maximize, id));
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
        window->noteState(ShowState::Normal);
        if (before == ShowState::Minimized || before == ShowState::Maximized) {
            pending_.push_back(eventFor(InputType::Restore, id));
        }
        break;
    case SDL_WINDOWEVENT_MOVED:
        if (const auto outer = window->outerPositionIfMovedByUser({event.data1, event.data2})) {
            InputEvent moved = eventFor(InputType::Moved, id);
            moved.position = *outer;
            pending_.push_back(std::move(moved));
        }
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (const auto size = window->contentSizeIfResizedByUser({event.data1, event.data2})) {
            InputEvent resized = eventFor(InputType::Resized, id);
            resized.size = *size;
            pending_.push_back(std::move(resized));
        }
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        window->exposed();
        break;
    default:
        break;
    }
}

Point SdlBackend::contentPointFor(DesktopWindow& window, Point windowPixel, Uint32 fromSdlWindow) {
    if (fromSdlWindow != window.sdlId()) {
        // A captured move reported by another of our windows: go through the desktop.
        int globalX = 0;
        int globalY = 0;
        SDL_GetGlobalMouseState(&globalX, &globalY);
        int windowX = 0;
        int windowY = 0;
        SDL_GetWindowPosition(window.sdlWindow(), &windowX, &windowY);
        windowPixel = {globalX - windowX, globalY - windowY};
    }
    return mapping_.windowToContent(windowPixel);
}

void SdlBackend::translateMouseButton(const SDL_MouseButtonEvent& event, InputType type) {
    MouseButton button = MouseButton::None;
    if (event.button == SDL_BUTTON_LEFT) {
        button = MouseButton::Left;
    } else if (event.button == SDL_BUTTON_RIGHT) {
        button = MouseButton::Right;
    } else {
        return;
    }
    DesktopWindow* under = findBySdlId(event.windowID);
    DesktopWindow* target = capture_ != 0 ? find(capture_) : under;
    if (target == nullptr) {
        return;
    }
    if (type == InputType::MouseDown && under != nullptr) {
        raiseModalOver(*under);
    }
    InputEvent mouse = eventFor(type, target->id());
    mouse.button = button;
    mouse.position = contentPointFor(*target, {event.x, event.y}, event.windowID);
    mouse.modifiers = modifiersFromSdl(static_cast<Uint16>(SDL_GetModState()));
    pending_.push_back(std::move(mouse));
}

void SdlBackend::translateMouseMotion(const SDL_MouseMotionEvent& event) {
    DesktopWindow* target = capture_ != 0 ? find(capture_) : findBySdlId(event.windowID);
    if (target == nullptr) {
        return;
    }
    InputEvent mouse = eventFor(InputType::MouseMove, target->id());
    mouse.position = contentPointFor(*target, {event.x, event.y}, event.windowID);
    mouse.modifiers = modifiersFromSdl(static_cast<Uint16>(SDL_GetModState()));
    pending_.push_back(std::move(mouse));
}

void SdlBackend::translateMouseWheel(const SDL_MouseWheelEvent& event) {
    // With the desktop's "natural" scrolling SDL reports the turn flipped; the layer wants it
    // as the hand moved the wheel.
    const int notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
    DesktopWindow* target = capture_ != 0 ? find(capture_) : findBySdlId(event.windowID);
    // A sideways turn alone scrolls nothing of ours.
    if (notches == 0 || target == nullptr) {
        return;
    }
    Point windowPixel;
#if SDL_VERSION_ATLEAST(2, 26, 0)
    windowPixel = {event.mouseX, event.mouseY};
#else
    // Older events carry no position: the pointer is where SDL last saw it in that window.
    SDL_GetMouseState(&windowPixel.x, &windowPixel.y);
#endif
    InputEvent wheel = eventFor(InputType::MouseWheel, target->id());
    wheel.position = contentPointFor(*target, windowPixel, event.windowID);
    wheel.wheelNotches = notches;
    wheel.modifiers = modifiersFromSdl(static_cast<Uint16>(SDL_GetModState()));
    pending_.push_back(std::move(wheel));
}

} // namespace platform::sdl
