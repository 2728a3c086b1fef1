// A push button: pressed while the left button is held over it, its command sent to the parent
// on release over it, or by Space, Enter or the dialog's keys.
#pragma once

#include "platform/windows/Window.h"

namespace platform {

class PushButton : public Window {
public:
    PushButton(Window* parent, int id, std::string text, const Rect& place, StyleBits style);

    // BS_DEFPUSHBUTTON in its style.
    bool isDefaultStyle() const;
    // Drawn with the thick outline now: it has the keyboard, or it is the default push button
    // and no other push button has the keyboard.
    bool showsAsDefault() const;
    bool isPressed() const { return pressed_; }
    // Sends the parent WM_COMMAND with this button's id (BN_CLICKED), as a click does.
    void click();

    void onPaint(DeviceContext& dc, const Rect& update) override;
    bool onEraseBackground(DeviceContext&, const Rect&) override { return true; }
    void onLeftButtonDown(Point p) override;
    void onMouseMove(Point p) override;
    void onLeftButtonUp(Point p) override;
    void onKeyDown(int virtualKey, Modifiers modifiers) override;
    void onKeyUp(int virtualKey, Modifiers modifiers) override;
    void onSetFocus() override;
    void onKillFocus() override;

private:
    void setPressed(bool pressed);
    void redrawButtons();

    bool pressed_ = false;
    bool tracking_ = false;
    bool spaceHeld_ = false;
};

} // namespace platform
