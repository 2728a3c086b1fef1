// Push buttons: the classic 3-D look, pressing, and the command on release.
#include "platform/windows/PushButton.h"

#include "platform/Application.h"
#include "platform/drawing/ClassicPainter.h"
#include "platform/windows/ControlClasses.h"

namespace platform {

// The given style always gains WS_CHILD. `place` gives the button's position and size, and `id` is
// what click() reports to the parent.
PushButton::PushButton(Window* parent, int id, std::string text, const Rect& place, StyleBits style)
    : Window(parent, WindowAttributes{"BUTTON", std::move(text), style | WS_CHILD, place.left,
                                      place.top, place.width(), place.height(), id}) {
    registerControlClasses();
}

bool PushButton::isDefaultStyle() const {
    // Button kinds are a number in the low four bits, not flags, so the masked value is compared.
    // BS_DEFPUSHBUTTON (0x01) matches, and a plain BS_PUSHBUTTON (0x00) does not.
    return (style() & BS_KIND_MASK) == BS_DEFPUSHBUTTON;
}

bool PushButton::showsAsDefault() const {
    Window* focus = Window::focus();
    if (focus == this) {
        return true;
    }
    // This is true only when the keyboard is on a sibling push button. For example, with Cancel
    // focused, an OK of default style draws thin. With an edit box focused, it keeps the thick
    // outline.
    bool otherButtonFocused = focus && focus != this && focus->parent() == parent() &&
                              dynamic_cast<PushButton*>(focus) != nullptr;
    return isDefaultStyle() && !otherButtonFocused;
}

void PushButton::click() {
    if (parent() && isEnabled()) {
        // The command goes only to an existing parent and only while enabled. The first argument
        // packs the id with BN_CLICKED, and the last carries this button's handle.
        Application::current().sendMessage(
            *parent(), WM_COMMAND, static_cast<std::uintptr_t>(makeLParam(id(), BN_CLICKED)),
            static_cast<std::intptr_t>(handle()));
    }
}

void PushButton::onPaint(DeviceContext& dc, const Rect&) {
    // The corners left out of the outline show the dialog's face.
    dc.fillRect(clientRect(), solidBrush(classic::DialogFace));
    classic::ButtonLook look;
    look.isDefault = showsAsDefault();
    look.pressed = pressed_;
    look.focused = Window::focus() == this;
    look.enabled = isEnabled();
    classic::drawPushButton(dc, clientRect(), text(), look);
}

void PushButton::setPressed(bool pressed) {
    if (pressed_ != pressed) {
        pressed_ = pressed;
        // The button repaints only on a real change, so mouse moves that keep it pressed cause no
        // redraws.
        invalidate(std::nullopt, false);
    }
}

void PushButton::onLeftButtonDown(Point) {
    if (!isEnabled()) {
        return;
    }
    // Focus comes first so sibling buttons redraw their outlines. Capture makes the release reach
    // this button even when it happens outside it.
    setFocus();
    setCapture();
    tracking_ = true;
    setPressed(true);
}

void PushButton::onMouseMove(Point p) {
    if (tracking_) {
        // While tracking, the pressed look follows the pointer: leaving the button lifts it, and
        // coming back presses it again.
        setPressed(clientRect().contains(p));
    }
}

void PushButton::onLeftButtonUp(Point p) {
    if (!tracking_) {
        return;
    }
    tracking_ = false;
    releaseCapture();
    setPressed(false);
    // Releasing outside the button only ends the press, with no command.
    if (clientRect().contains(p)) {
        click();
    }
}

void PushButton::onKeyDown(int virtualKey, Modifiers) {
    // Space is ignored during a mouse press. Repeated key-downs only set the flag again, since
    // setPressed skips unchanged states.
    if (virtualKey == VK_SPACE && !tracking_) {
        spaceHeld_ = true;
        setPressed(true);
    }
}

void PushButton::onKeyUp(int virtualKey, Modifiers) {
    // A Space release clicks only after this button saw the press. A key-up arriving without a
    // key-down here does nothing.
    if (virtualKey == VK_SPACE && spaceHeld_) {
        spaceHeld_ = false;
        setPressed(false);
        click();
    }
}

void PushButton::redrawButtons() {
    if (!parent()) {
        return;
    }
    // Every sibling push button redraws because showsAsDefault of each depends on which button has
    // the keyboard.
    for (Window* sibling : parent()->children()) {
        if (dynamic_cast<PushButton*>(sibling) && sibling->isCreated()) {
            sibling->invalidate(std::nullopt, false);
        }
    }
}

void PushButton::onSetFocus() {
    redrawButtons();
}

void PushButton::onKillFocus() {
    // Losing focus with Space held cancels the press without a click.
    spaceHeld_ = false;
    setPressed(false);
    redrawButtons();
}

} // namespace platform
