// The X11 backend's input: the server's events turned into the layer's input events, and the
// wait for the next one on the connection and the signal pipe together.
#include "platform/x11/X11Backend.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <exception>
#include <poll.h>

namespace platform::x11 {

namespace {

// Core pointer buttons.
constexpr xcb_button_t LeftButton = 1;
constexpr xcb_button_t RightButton = 3;
constexpr xcb_button_t WheelUp = 4;
constexpr xcb_button_t WheelDown = 5;

} // namespace

void X11Backend::push(InputType type, NativeWindowId window) {
    InputEvent event;
    event.type = type;
    event.window = window;
    pending_.push_back(std::move(event));
}

std::optional<InputEvent> X11Backend::pollEvent() {
    if (pending_.empty() && signals_.takeSignal()) {
        push(InputType::Quit, 0);
    }
    beeper_.closeWhenDone(nowMs());
    xcb_connection_t* connection = connection_.get();
    while (pending_.empty() && !displayLossSeen_) {
        // Events xcb read already cost nothing to take; the socket is read only when the
        // last wait said it holds something, so a clock tick reads nothing more.
        XcbEvent event(xcb_poll_for_queued_event(connection));
        if (!event && displayReadable_) {
            event.reset(xcb_poll_for_event(connection));
            displayReadable_ = event != nullptr;
        }
        if (!event) {
            break;
        }
        translate(*event);
    }
    if (!displayLossSeen_ && display_->lost()) {
        // Events after this would never come: end as Exit does, once.
        displayLossSeen_ = true;
        push(InputType::Quit, 0);
    }
    if (pending_.empty()) {
        return std::nullopt;
    }
    InputEvent next = std::move(pending_.front());
    pending_.pop_front();
    return next;
}

std::optional<InputEvent> X11Backend::waitEvent(std::optional<std::int64_t> deadlineMs) {
    for (;;) {
        if (auto event = pollEvent()) {
            return event;
        }
        // Only now, with the layer's own painting done: a window shown or uncovered with a
        // paint of the layer still to come is then drawn once, not a second time before it.
        if (!displayLossSeen_) {
            const auto now = std::chrono::steady_clock::now();
            for (auto& [id, window] : windows_) {
                if (const auto settled = window->takeSettled(now)) {
                    followGeometry(*window, *settled);
                }
                window->sendPresented();
                window->drawOwed();
            }
            if (!pending_.empty()) {
                continue;
            }
        }
        const std::int64_t now = nowMs();
        if (deadlineMs && now >= *deadlineMs) {
            return std::nullopt;
        }
        bench_.noteIdle();
        std::optional<std::int64_t> wakeAt = deadlineMs;
        if (const auto soundCheck = beeper_.nextCheckMs()) {
            wakeAt = wakeAt ? std::min(*wakeAt, *soundCheck) : *soundCheck;
        }
        for (const auto& [id, window] : windows_) {
            if (const auto ends = window->settlingEnds()) {
                const std::int64_t endsMs = now + std::chrono::ceil<std::chrono::milliseconds>(
                                                      *ends - std::chrono::steady_clock::now())
                                                      .count();
                wakeAt = wakeAt ? std::min(*wakeAt, endsMs) : endsMs;
            }
        }
        const int timeout =
            wakeAt ? static_cast<int>(std::clamp<std::int64_t>(*wakeAt - now, 0, INT_MAX)) : -1;
        waitForActivity(timeout);
    }
}

void X11Backend::waitForActivity(int timeoutMs) {
    xcb_connection_t* connection = connection_.get();
    if (displayLossSeen_) {
        pollfd signal{signals_.fd(), POLLIN, 0};
        poll(&signal, 1, timeoutMs);
        return;
    }
    xcb_flush(connection);
    // Sending a large picture makes xcb read the socket while it waits to write: what it
    // read then waits in its queue, where the socket no longer shows it.
    if (XcbEvent event{xcb_poll_for_queued_event(connection)}) {
        translate(*event);
        return;
    }
    pollfd watched[2] = {{xcb_get_file_descriptor(connection), POLLIN, 0},
                         {signals_.fd(), POLLIN, 0}};
    const int ready = poll(watched, 2, timeoutMs);
    displayReadable_ = displayReadable_ || ready < 0 || watched[0].revents != 0;
}

Keyboard* X11Backend::keyboard() {
    if (!keyboard_ && !keyboardUnreadable_) {
        try {
            keyboard_ = std::make_unique<Keyboard>(connection_.get());
        } catch (const std::exception& error) {
            // The mouse still plays the game.
            keyboardUnreadable_ = true;
            std::fprintf(stderr, "merovantile: %s; keys are ignored\n", error.what());
        }
    }
    return keyboard_.get();
}

void X11Backend::translate(const xcb_generic_event_t& event) {
    if (keyboard_ && keyboard_->handle(event)) {
        return;
    }
    switch (event.response_type & 0x7F) {
    case XCB_KEY_PRESS:
        translateKey(reinterpret_cast<const xcb_key_press_event_t&>(event), true);
        break;
    case XCB_KEY_RELEASE:
        translateKey(reinterpret_cast<const xcb_key_press_event_t&>(event), false);
        break;
    case XCB_BUTTON_PRESS:
        translateButton(reinterpret_cast<const xcb_button_press_event_t&>(event), true);
        break;
    case XCB_BUTTON_RELEASE:
        translateButton(reinterpret_cast<const xcb_button_press_event_t&>(event), false);
        break;
    case XCB_MOTION_NOTIFY:
        translateMotion(reinterpret_cast<const xcb_motion_notify_event_t&>(event));
        break;
    case XCB_EXPOSE: {
        const auto& expose = reinterpret_cast<const xcb_expose_event_t&>(event);
        if (X11Window* window = findByXid(expose.window)) {
            window->noteExposure(
                Rect{expose.x, expose.y, expose.x + expose.width, expose.y + expose.height},
                event.full_sequence);
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY:
        translateConfigure(reinterpret_cast<const xcb_configure_notify_event_t&>(event));
        break;
    case XCB_REPARENT_NOTIFY: {
        const auto& reparent = reinterpret_cast<const xcb_reparent_notify_event_t&>(event);
        if (X11Window* window = findByXid(reparent.window)) {
            window->noteParent(reparent.parent);
        }
        break;
    }
    case XCB_PROPERTY_NOTIFY:
        translateProperty(reinterpret_cast<const xcb_property_notify_event_t&>(event));
        break;
    case XCB_CLIENT_MESSAGE: {
        const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
        const Atoms& atoms = display_->atoms;
        if (message.type == atoms[AtomName::WmProtocols] && message.format == 32 &&
            message.data.data32[0] == atoms[AtomName::WmDeleteWindow]) {
            if (X11Window* window = findByXid(message.window)) {
                push(InputType::CloseRequest, window->id());
            }
        }
        break;
    }
    default:
        // Errors (a window that refused the keyboard before it showed) and everything else
        // need nothing.
        break;
    }
}

void X11Backend::translateKey(const xcb_key_press_event_t& event, bool press) {
    X11Window* window = findByXid(event.event);
    Keyboard* keys = keyboard();
    if (window == nullptr || keys == nullptr) {
        return;
    }
    const Modifiers modifiers = Keyboard::modifiersOf(event.state);
    if (!press) {
        if (const int virtualKey = keys->release(event.detail)) {
            push(InputType::KeyUp, window->id());
            pending_.back().virtualKey = virtualKey;
            pending_.back().modifiers = modifiers;
        }
        return;
    }
    const KeyPress key = keys->press(event.detail);
    if (key.virtualKey != 0) {
        push(InputType::KeyDown, window->id());
        pending_.back().virtualKey = key.virtualKey;
        pending_.back().modifiers = modifiers;
    }
    // With Alt or Control held a key is a command (a menu's mnemonic), never typing.
    if (!key.text.empty() && !modifiers.alt && !modifiers.control) {
        push(InputType::Text, window->id());
        pending_.back().text = key.text;
    }
}

X11Window* X11Backend::mouseTarget(xcb_window_t under) {
    return capture_ != 0 ? find(capture_) : findByXid(under);
}

Point X11Backend::contentPoint(X11Window& target, xcb_window_t reported, Point at,
                               Point root) const {
    if (reported != target.xid()) {
        // Reported by another of our windows: go through the screen.
        const Point corner = target.contentPosition();
        at = {root.x - corner.x, root.y - corner.y};
    }
    return mapping_.windowToContent(at);
}

void X11Backend::translateButton(const xcb_button_press_event_t& event, bool press) {
    X11Window* target = mouseTarget(event.event);
    if (target == nullptr) {
        return;
    }
    const Point at = contentPoint(*target, event.event, {event.event_x, event.event_y},
                                  {event.root_x, event.root_y});
    const Modifiers modifiers = Keyboard::modifiersOf(event.state);
    if (event.detail == WheelUp || event.detail == WheelDown) {
        if (press) {
            push(InputType::MouseWheel, target->id());
            pending_.back().position = at;
            pending_.back().wheelNotches = event.detail == WheelUp ? 1 : -1;
            pending_.back().modifiers = modifiers;
        }
        return;
    }
    if (event.detail != LeftButton && event.detail != RightButton) {
        return;
    }
    if (press) {
        if (X11Window* under = findByXid(event.event)) {
            raiseModalOver(*under);
        }
    }
    push(press ? InputType::MouseDown : InputType::MouseUp, target->id());
    pending_.back().button = event.detail == LeftButton ? MouseButton::Left : MouseButton::Right;
    pending_.back().position = at;
    pending_.back().modifiers = modifiers;
}

void X11Backend::translateMotion(const xcb_motion_notify_event_t& event) {
    X11Window* target = mouseTarget(event.event);
    if (target == nullptr) {
        return;
    }
    const Point at = contentPoint(*target, event.event, {event.event_x, event.event_y},
                                  {event.root_x, event.root_y});
    // Moves come faster than the layer needs them: one that the next replaces is dropped.
    if (!pending_.empty() && pending_.back().type == InputType::MouseMove &&
        pending_.back().window == target->id()) {
        pending_.back().position = at;
        pending_.back().modifiers = Keyboard::modifiersOf(event.state);
        return;
    }
    push(InputType::MouseMove, target->id());
    pending_.back().position = at;
    pending_.back().modifiers = Keyboard::modifiersOf(event.state);
}

void X11Backend::translateConfigure(const xcb_configure_notify_event_t& event) {
    X11Window* window = findByXid(event.window);
    const auto sequence = reinterpret_cast<const xcb_generic_event_t&>(event).full_sequence;
    if (window == nullptr || event.window != event.event ||
        !window->answersLastConfigure(sequence)) {
        return;
    }
    Point position{event.x, event.y};
    const bool synthetic = (event.response_type & 0x80) != 0;
    if (!synthetic && window->parent() != display_->root()) {
        // Inside the window manager's frame: where that puts it on the screen.
        const XcbReply<xcb_translate_coordinates_reply_t> reply(xcb_translate_coordinates_reply(
            connection_.get(),
            xcb_translate_coordinates(connection_.get(), window->xid(), display_->root(), 0, 0),
            nullptr));
        if (!reply) {
            return;
        }
        position = {reply->dst_x, reply->dst_y};
    }
    // A window manager may move and size the window it maximises or restores before it says
    // so in the window's state: the layer learns the state first, or it would take the new
    // place for the one to go back to.
    followWindowManagerState(*window);
    const X11Window::Geometry geometry{position, Size{event.width, event.height}};
    if (!synthetic && window->settling(std::chrono::steady_clock::now())) {
        window->hold(geometry);
        return;
    }
    window->endSettling();
    followGeometry(*window, geometry);
}

void X11Backend::followGeometry(X11Window& window, const X11Window::Geometry& geometry) {
    if (const auto size = window.contentSizeIfResizedByUser(geometry.size)) {
        push(InputType::Resized, window.id());
        pending_.back().size = *size;
    }
    if (window.showState() == ShowState::Minimized || window.showState() == ShowState::Hidden) {
        return;
    }
    if (const auto outer = window.outerPositionIfMovedByUser(geometry.position)) {
        push(InputType::Moved, window.id());
        pending_.back().position = *outer;
    }
}

void X11Backend::translateProperty(const xcb_property_notify_event_t& event) {
    const Atoms& atoms = display_->atoms;
    if (event.window == display_->root()) {
        if (event.atom == atoms[AtomName::NetSupportingWmCheck] ||
            event.atom == atoms[AtomName::NetWorkarea]) {
            display_->checkWindowManager();
        }
        return;
    }
    if (event.atom != atoms[AtomName::WmState] && event.atom != atoms[AtomName::NetWmState]) {
        return;
    }
    if (X11Window* window = findByXid(event.window)) {
        followWindowManagerState(*window);
    }
}

void X11Backend::followWindowManagerState(X11Window& window) {
    // Without a window manager the properties are only ours: nobody changed the state.
    if (window.showState() == ShowState::Hidden || !display_->windowManager) {
        return;
    }
    const ShowState before = window.showState();
    const ShowState now = window.stateFromWindowManager();
    if (now == before) {
        return;
    }
    window.noteState(now);
    switch (now) {
    case ShowState::Minimized:
        push(InputType::Minimize, window.id());
        break;
    case ShowState::Maximized:
        push(InputType::Maximize, window.id());
        break;
    case ShowState::Normal:
        push(InputType::Restore, window.id());
        break;
    case ShowState::Hidden:
        break;
    }
}

} // namespace platform::x11
