// A one-line edit field: typing with a length limit, a caret, a selection, Backspace, Delete,
// Home, End, Left and Right (with Shift to select), and everything selected when it gets the
// keyboard. The text is the window text, so setText and text() see the field's contents.
#pragma once

#include "platform/windows/Window.h"

#include <cstddef>
#include <string>

namespace platform {

class EditControl : public Window {
public:
    EditControl(Window* parent, int id, std::string text, const Rect& place, StyleBits style);

    // At most this many characters can be typed in (text set by the program is not cut).
    void setLimit(std::size_t characters) { limit_ = characters; }
    std::size_t limit() const { return limit_; }

    // Caret and selection in characters; the selection runs between the anchor and the caret.
    std::size_t caret() const;
    std::size_t selectionStart() const;
    std::size_t selectionEnd() const;
    void setSelection(std::size_t anchor, std::size_t caret);
    void selectAll();

    void onPaint(DeviceContext& dc, const Rect& update) override;
    bool onEraseBackground(DeviceContext&, const Rect&) override { return true; }
    void onChar(char32_t c) override;
    void onKeyDown(int virtualKey, Modifiers modifiers) override;
    void onLeftButtonDown(Point p) override;
    void onSetFocus() override;
    void onKillFocus() override;

private:
    std::u32string characters() const;
    void replaceSelection(const std::u32string& with);
    void moveCaret(std::size_t to, bool extend);

    std::size_t limit_ = 30000;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    int scroll_ = 0; // pixels of the text scrolled out at the left
};

} // namespace platform
