// A static text control (left, centred or right, word-wrapped, with prefix underlines unless
// SS_NOPREFIX) whose parent may colour it; an SS_ICON static shows its icon instead.
#pragma once

#include "platform/windows/Window.h"

namespace platform {

class StaticControl : public Window {
public:
    // place: the control's rectangle in the parent's client coordinates.
    StaticControl(Window* parent, int id, std::string text, const Rect& place, StyleBits style);

    void onPaint(DeviceContext& dc, const Rect& update) override;
    bool onEraseBackground(DeviceContext&, const Rect&) override { return true; }
    // A single left-aligned line of plain characters, as last painted in the system font,
    // keeps the characters both texts begin with in their places: only what follows them, as
    // far as the longer text reaches, is repainted (the clock's text changes a digit or two a
    // second).
    std::optional<Rect> textChangeArea(std::string_view before,
                                       std::string_view after) const override;

private:
    bool paintedInSystemFont_ = false;
};

// The DrawText format (dt:: flags) a static text control of this style and height lays its
// text out with, in a font whose lines are `lineHeight` high.
unsigned staticTextFormat(StyleBits style, int height, int lineHeight);

} // namespace platform
