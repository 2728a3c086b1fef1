// Input from the backend to the windows: the mouse and its wheel to the window under it (or the
// capture, or the menu bar), keys through the accelerators and the menu keys to the keyboard focus,
// and the desktop's window actions as the classic system commands.
#include "platform/Application.h"
#include "platform/windows/TopLevelSurface.h"

#include <algorithm>

namespace platform {

namespace {

std::intptr_t modifierBits(Modifiers modifiers) {
    return (modifiers.shift ? ModifierShiftBit : 0) | (modifiers.control ? ModifierControlBit : 0) |
           (modifiers.alt ? ModifierAltBit : 0);
}

// The key state in the low word of a mouse message's wParam.
std::uintptr_t mouseKeyState(Modifiers modifiers) {
    return (modifiers.shift ? 0x4u : 0u) | (modifiers.control ? 0x8u : 0u);
}

MouseAction mouseAction(const InputEvent& event) {
    if (event.type == InputType::MouseMove) {
        return MouseAction::Move;
    }
    bool down = event.type == InputType::MouseDown;
    if (event.button == MouseButton::Right) {
        return down ? MouseAction::RightDown : MouseAction::RightUp;
    }
    return down ? MouseAction::LeftDown : MouseAction::LeftUp;
}

unsigned mouseMessage(MouseAction action) {
    switch (action) {
    case MouseAction::LeftDown:
        return WM_LBUTTONDOWN;
    case MouseAction::LeftUp:
        return WM_LBUTTONUP;
    case MouseAction::RightDown:
        return WM_RBUTTONDOWN;
    case MouseAction::RightUp:
        return WM_RBUTTONUP;
    case MouseAction::Move:
        return WM_MOUSEMOVE;
    }
    return WM_MOUSEMOVE;
}

Cursor classCursor(const Window& window) {
    switch (window.windowClass().cursor) {
    case ClassCursor::Cross:
        return Cursor::cross();
    case ClassCursor::Hand:
        return Cursor::load("HAND");
    case ClassCursor::Arrow:
        break;
    }
    return Cursor::arrow();
}

// Decodes UTF-8, one code point at a time; a broken sequence gives U+FFFD.
std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80           ? 1
                     : (byte >> 5) == 0x6  ? 2
                     : (byte >> 4) == 0xE  ? 3
                     : (byte >> 3) == 0x1E ? 4
                                           : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t value = length == 1 ? byte : byte & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            value = (value << 6) | (next & 0x3F);
        }
        out.push_back(valid ? value : 0xFFFD);
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

// Whether the main window's accelerators hold while `top` has the keyboard: in the main window
// and in the popups it owns (the hint window), as the era's message loop translated every key
// of the program against the main window. A window of its own, such as the help viewer, keeps
// its keys.
bool takesMainAccelerators(const Window& top, const Window* main) {
    return &top == main || (top.parent() == main && (top.style() & WS_POPUP) != 0);
}

} // namespace

Window* Application::topLevelForNative(NativeWindowId id) const {
    Window* window = findWindow(id);
    return window && !window->isChild() ? window : nullptr;
}

bool Application::acceptsInput(Window& topLevel) const {
    if (!topLevel.isEnabled()) {
        return false;
    }
    Window* modal = activeModal();
    if (!modal) {
        return true;
    }
    // The modal window and the popups it owns (a message box over a dialog) take input.
    for (Window* w = &topLevel; w; w = w->parent()) {
        if (w == modal) {
            return true;
        }
    }
    return false;
}

void Application::handleInput(const InputEvent& event) {
    Window* top = topLevelForNative(event.window);
    if (event.type == InputType::Quit) {
        for (ModalFrame& frame : modalStack_) {
            if (!frame.result) {
                frame.result = 2;
            }
        }
        closeMainWindow();
        return;
    }
    if (!top) {
        return;
    }
    switch (event.type) {
    case InputType::MouseDown:
    case InputType::MouseUp:
    case InputType::MouseMove:
        routeMouse(*top, event);
        return;
    case InputType::MouseWheel:
        routeWheel(*top, event);
        return;
    case InputType::KeyDown:
    case InputType::KeyUp:
    case InputType::Text:
        routeKey(*top, event);
        return;
    case InputType::CloseRequest:
        if (acceptsInput(*top)) {
            top->handleMessage({WM_SYSCOMMAND, static_cast<std::uintptr_t>(SC_CLOSE), 0});
        }
        return;
    case InputType::Minimize:
        top->handleMessage({WM_SYSCOMMAND, static_cast<std::uintptr_t>(SC_MINIMIZE), 0});
        return;
    case InputType::Restore:
        top->handleMessage({WM_SYSCOMMAND, static_cast<std::uintptr_t>(SC_RESTORE), 0});
        return;
    case InputType::Maximize:
        top->handleMessage({WM_SYSCOMMAND, static_cast<std::uintptr_t>(SC_MAXIMIZE), 0});
        return;
    case InputType::Moved: {
        Rect outer = top->windowRect();
        top->moveWindow(event.position.x, event.position.y, outer.width(), outer.height(), false);
        return;
    }
    case InputType::Resized: {
        Rect outer = top->windowRect();
        Rect client = top->clientOnScreenOrParent_;
        int width = outer.width() + event.size.cx - client.width();
        int height = outer.height() + event.size.cy - top->menuBarHeight() - client.height();
        top->moveWindow(outer.left, outer.top, width, height, false);
        return;
    }
    case InputType::Quit:
        return;
    }
}

void Application::routeMouse(Window& top, const InputEvent& event) {
    MouseAction action = mouseAction(event);
    Point screen = top.clientToScreen({event.position.x, event.position.y - top.menuBarHeight()});
    if (capture_) {
        deliverMouse(*capture_, mouseMessage(action), capture_->screenToClient(screen),
                     event.modifiers);
        return;
    }
    if (!acceptsInput(top)) {
        return;
    }
    MenuTracker* tracker = top.menuTracker();
    if (tracker && (tracker->isTracking() || event.position.y < top.menuBarHeight())) {
        tracker->mouseEvent(action, event.position);
        return;
    }
    if (event.position.y < top.menuBarHeight()) {
        return;
    }
    Point client = top.screenToClient(screen);
    Window& target = top.childWindowFromPoint(client);
    if (action == MouseAction::Move || action == MouseAction::LeftDown ||
        action == MouseAction::RightDown) {
        pointerCursor_ = classCursor(target);
        setCursorTo(busy_ ? Cursor::wait() : *pointerCursor_);
    }
    deliverMouse(target, mouseMessage(action), target.screenToClient(screen), event.modifiers);
}

// The wheel goes where the pointer is, as on today's desktops, rather than to the keyboard
// focus: the player scrolls the help beside the table without clicking into it first. A modal
// window blocks it as it blocks clicks, and an open menu or the menu bar takes none.
void Application::routeWheel(Window& top, const InputEvent& event) {
    Point screen = top.clientToScreen({event.position.x, event.position.y - top.menuBarHeight()});
    Window* target = capture_;
    if (!target) {
        if (!acceptsInput(top)) {
            return;
        }
        MenuTracker* tracker = top.menuTracker();
        if ((tracker && tracker->isTracking()) || event.position.y < top.menuBarHeight()) {
            return;
        }
        target = &top.childWindowFromPoint(top.screenToClient(screen));
    }
    const int notches = std::clamp(event.wheelNotches, -MaxWheelNotches, MaxWheelNotches);
    const auto turn = static_cast<std::uintptr_t>(makeLParam(0, notches * WHEEL_DELTA));
    target->handleMessage(
        {WM_MOUSEWHEEL, turn | mouseKeyState(event.modifiers), lParamFromPoint(screen)});
}

void Application::deliverMouse(Window& target, unsigned id, Point clientPoint,
                               Modifiers modifiers) {
    target.handleMessage({id, mouseKeyState(modifiers), lParamFromPoint(clientPoint)});
}

bool Application::translateAccelerator(const InputEvent& event) {
    for (const Accelerator& accelerator : accelerators_) {
        if (accelerator.virtualKey == event.virtualKey && accelerator.alt == event.modifiers.alt &&
            accelerator.shift == event.modifiers.shift &&
            accelerator.control == event.modifiers.control) {
            main_->handleMessage(
                {WM_COMMAND,
                 static_cast<std::uintptr_t>(makeLParam(accelerator.command, NOTIFY_ACCELERATOR)),
                 0});
            return true;
        }
    }
    return false;
}

void Application::routeKey(Window& top, const InputEvent& event) {
    if (!acceptsInput(top)) {
        return;
    }
    bool down = event.type == InputType::KeyDown;
    MenuTracker* tracker = top.menuTracker();
    if (event.type != InputType::Text) {
        if (tracker && tracker->isTracking()) {
            tracker->keyEvent(event.virtualKey, event.modifiers, down);
            return;
        }
        if (takesMainAccelerators(top, main_) && !activeModal()) {
            // An accelerator's key belongs to its command, not to the menu; but the menu bar
            // must still learn that Alt was not pressed alone (Alt+Backspace), or the release
            // of Alt would select the bar. The key's release tells it just that.
            const bool accelerator =
                down ? translateAccelerator(event)
                     : std::any_of(accelerators_.begin(), accelerators_.end(),
                                   [&](const Accelerator& a) {
                                       return a.virtualKey == event.virtualKey &&
                                              a.alt == event.modifiers.alt &&
                                              a.shift == event.modifiers.shift &&
                                              a.control == event.modifiers.control;
                                   });
            if (accelerator) {
                if (tracker) {
                    tracker->keyEvent(event.virtualKey, event.modifiers, false);
                }
                return;
            }
        }
        bool menuKey =
            event.virtualKey == VK_MENU || event.virtualKey == VK_F10 || event.modifiers.alt;
        if (tracker && menuKey && tracker->keyEvent(event.virtualKey, event.modifiers, down)) {
            return;
        }
        if (down && event.modifiers.alt && event.virtualKey == VK_F4) {
            top.handleMessage({WM_SYSCOMMAND, static_cast<std::uintptr_t>(SC_CLOSE), 0});
            return;
        }
    }
    Window* target = focus_ && &focus_->topLevel() == &top ? focus_ : &top;
    std::vector<Message> messages;
    if (event.type == InputType::Text) {
        for (char32_t c : codePoints(event.text)) {
            messages.push_back({WM_CHAR, static_cast<std::uintptr_t>(c), 0});
        }
    } else {
        unsigned id = event.modifiers.alt ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP)
                                          : (down ? WM_KEYDOWN : WM_KEYUP);
        messages.push_back(
            {id, static_cast<std::uintptr_t>(event.virtualKey), modifierBits(event.modifiers)});
    }
    WindowHandle targetHandle = target->handle();
    for (const Message& message : messages) {
        if (findWindow(targetHandle) != target) {
            return;
        }
        if (!top.preTranslateMessage(message)) {
            target->handleMessage(message);
        }
    }
}

} // namespace platform
