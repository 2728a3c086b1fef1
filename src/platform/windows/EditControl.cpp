// The one-line edit field.
#include "platform/windows/EditControl.h"

#include "platform/TextEncoding.h"
#include "platform/drawing/ClassicPainter.h"
#include "platform/windows/ControlClasses.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int TextInset = 2; // pixels between the border and the text

// Turns the UTF-8 window text into one code point per element, so that caret, selection and limit
// count characters rather than bytes.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte sets the length: below 0x80 one byte, 110xxxxx two, 1110xxxx three,
        // anything else four.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
        if (lead >= 0x80 && (lead < 0xC0 || lead >= 0xF8)) {
            length = 1; // a stray byte stands for itself
        }
        // A sequence cut short by the end of the text keeps only its lead byte, so the loop never
        // reads past the string.
        if (i + length > text.size()) {
            length = 1;
        }
        // The mask keeps the lead byte's payload bits (0x1F for two bytes, 0x0F for three, 0x07
        // for four), and each following byte adds its low six bits: 0xC3 0xA9 becomes 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

// Pixel width of the first `count` characters. Both painting and hit-testing use it as the x
// offset of a caret position.
int widthOf(const Font& font, const std::u32string& text, std::size_t count) {
    int width = 0;
    for (std::size_t i = 0; i < count && i < text.size(); ++i) {
        width += font.advance(text[i]);
    }
    return width;
}

} // namespace

EditControl::EditControl(Window* parent, int id, std::string text, const Rect& place,
                         StyleBits style)
    : Window(parent, WindowAttributes{"EDIT", std::move(text), style | WS_CHILD, place.left,
                                      place.top, place.width(), place.height(), id}) {
    registerControlClasses();
}

std::u32string EditControl::characters() const {
    return decodeUtf8(text());
}

// The program may have changed the text under the caret; positions are kept inside it.
std::size_t EditControl::caret() const {
    return std::min(caret_, characters().size());
}

std::size_t EditControl::selectionStart() const {
    return std::min({anchor_, caret_, characters().size()});
}

std::size_t EditControl::selectionEnd() const {
    return std::min(std::max(anchor_, caret_), characters().size());
}

// Both ends are clamped to the current length, so callers may pass any value, such as npos to mean
// the end.
void EditControl::setSelection(std::size_t anchor, std::size_t caret) {
    const std::size_t length = characters().size();
    anchor_ = std::min(anchor, length);
    caret_ = std::min(caret, length);
    invalidate(std::nullopt, false);
}

void EditControl::selectAll() {
    setSelection(0, characters().size());
}

void EditControl::replaceSelection(const std::u32string& with) {
    std::u32string chars = characters();
    const std::size_t start = selectionStart();
    const std::size_t end = selectionEnd();
    std::u32string insert = with;
    // Room is the limit less the characters that survive the replacement. With limit 5, "abcd" and
    // "bc" selected, 2 survive, so typing "xyzw" inserts only "xyz" and gives "axyzd". When the
    // text already reaches the limit, the room is 0.
    const std::size_t room =
        chars.size() - (end - start) < limit_ ? limit_ - (chars.size() - (end - start)) : 0;
    if (insert.size() > room) {
        insert.resize(room);
    }
    // An empty insert over an empty selection changes nothing, so Backspace at the start and
    // Delete at the end leave the text and the caret alone.
    if (insert.empty() && start == end) {
        return;
    }
    chars.replace(start, end - start, insert);
    // After any edit the selection collapses to a caret just after the inserted text.
    anchor_ = caret_ = start + insert.size();
    Window::setText(encodeUtf8(chars));
    invalidate(std::nullopt, false);
}

void EditControl::moveCaret(std::size_t to, bool extend) {
    caret_ = std::min(to, characters().size());
    if (!extend) {
        anchor_ = caret_;
    }
    invalidate(std::nullopt, false);
}

void EditControl::onChar(char32_t c) {
    // Only printable characters reach the text. Backspace and Delete are handled in onKeyDown.
    if (c < 0x20 || c == 0x7F) {
        return; // Backspace, Tab, Enter and Escape arrive as keys
    }
    replaceSelection(std::u32string(1, c));
}

void EditControl::onKeyDown(int virtualKey, Modifiers modifiers) {
    const std::size_t length = characters().size();
    // The positions are clamped first because the program may have shortened the text, and
    // hasSelection must reflect the text as it is now.
    anchor_ = std::min(anchor_, length);
    caret_ = std::min(caret_, length);
    const bool hasSelection = anchor_ != caret_;
    switch (virtualKey) {
    case VK_BACK:
        // Backspace and Delete with no selection widen the selection by one character on the
        // matching side, so replaceSelection removes that character.
        if (!hasSelection && caret_ > 0) {
            anchor_ = caret_ - 1;
        }
        replaceSelection(U"");
        break;
    case VK_DELETE:
        if (!hasSelection && caret_ < length) {
            anchor_ = caret_ + 1;
        }
        replaceSelection(U"");
        break;
    case VK_HOME:
        moveCaret(0, modifiers.shift);
        break;
    case VK_END:
        moveCaret(length, modifiers.shift);
        break;
    case VK_LEFT:
        // Without Shift, Left and Right collapse an existing selection to its nearer end instead
        // of moving the caret; with Shift they move the caret and keep the anchor.
        if (hasSelection && !modifiers.shift) {
            moveCaret(std::min(anchor_, caret_), false);
        } else {
            moveCaret(caret_ > 0 ? caret_ - 1 : 0, modifiers.shift);
        }
        break;
    case VK_RIGHT:
        if (hasSelection && !modifiers.shift) {
            moveCaret(std::max(anchor_, caret_), false);
        } else {
            // Moving past the end is harmless because moveCaret clamps to the length.
            moveCaret(caret_ + 1, modifiers.shift);
        }
        break;
    default:
        break;
    }
}

void EditControl::onLeftButtonDown(Point p) {
    // Taking the focus runs onSetFocus, which selects everything; the moveCaret below then
    // collapses that to the clicked position.
    const bool hadFocus = Window::focus() == this;
    if (!hadFocus) {
        setFocus();
    }
    const std::u32string chars = characters();
    const Font& font = Font::system();
    // Turns the click into a position within the whole text by removing the inset and adding back
    // the pixels scrolled out at the left.
    const int x = p.x - TextInset + scroll_;
    std::size_t at = 0;
    int left = 0;
    while (at < chars.size()) {
        const int advance = font.advance(chars[at]);
        // A click left of a character's midpoint puts the caret before that character. With
        // 8-pixel characters, x = 3 gives position 0 and x = 5 gives position 1.
        if (x < left + advance / 2) {
            break;
        }
        left += advance;
        ++at;
    }
    moveCaret(at, false);
}

// Getting the keyboard selects the whole text, so typing replaces it.
void EditControl::onSetFocus() {
    selectAll();
}

// Losing the keyboard drops the selection and keeps the caret.
void EditControl::onKillFocus() {
    moveCaret(caret(), false);
}

void EditControl::onPaint(DeviceContext& dc, const Rect&) {
    const Rect area = clientRect();
    dc.fillRect(area, solidBrush(colors::White));
    Rect inside = area;
    // With WS_BORDER the field draws its own one-pixel frame inside its client area, and the text
    // area shrinks by a pixel on each side.
    if (style() & WS_BORDER) {
        dc.fillRect(Rect{area.left, area.top, area.right, area.top + 1},
                    solidBrush(classic::WindowFrame));
        dc.fillRect(Rect{area.left, area.bottom - 1, area.right, area.bottom},
                    solidBrush(classic::WindowFrame));
        dc.fillRect(Rect{area.left, area.top, area.left + 1, area.bottom},
                    solidBrush(classic::WindowFrame));
        dc.fillRect(Rect{area.right - 1, area.top, area.right, area.bottom},
                    solidBrush(classic::WindowFrame));
        inflateRect(inside, -1, -1);
    }
    const std::u32string chars = characters();
    const Font& font = dc.font();
    const std::size_t caretAt = caret();
    const int visibleWidth = inside.width() - 2 * TextInset;
    const int caretX = widthOf(font, chars, caretAt);
    // Scroll just enough to keep the caret in sight.
    if (caretX - scroll_ > visibleWidth - 1) {
        // With 100 visible pixels and the caret 150 pixels into the text, scroll becomes 51, which
        // puts the caret on the last visible pixel column.
        scroll_ = caretX - visibleWidth + 1;
    }
    if (caretX < scroll_) {
        scroll_ = caretX;
    }
    const int textHeight = font.metrics().tmHeight;
    const int textLeft = inside.left + TextInset - scroll_;
    // The text is centred vertically in the area inside the border.
    const int textTop = inside.top + (inside.height() - textHeight) / 2;
    const bool focused = Window::focus() == this;

    // The text is clipped to the inside of the border as well as to the paint area.
    Rect clip;
    // When the paint area misses the inside of the border, nothing more is drawn.
    if (!intersectRect(clip, dc.clipBox(), inside)) {
        return;
    }
    // The clip box is shifted by this context's origin before it becomes the clip of a second
    // context that draws on the same target from the same origin.
    offsetRect(clip, dc.origin().x, dc.origin().y);
    DeviceContext text(dc.target(), dc.origin(), clip);
    text.setFont(font);
    text.setBkMode(BkMode::Transparent);
    text.setTextColor(isEnabled() ? classic::DialogText : classic::GrayText);
    text.textOut(textLeft, textTop, encodeUtf8(chars));
    // The selection is shown, by inverting the text under it, only while the field has the
    // keyboard, as is the caret below.
    if (focused && selectionStart() != selectionEnd()) {
        const int from = textLeft + widthOf(font, chars, selectionStart());
        const int to = textLeft + widthOf(font, chars, selectionEnd());
        text.invertRect(Rect{from, textTop, to, textTop + textHeight});
    }
    if (focused) {
        const int x = textLeft + caretX;
        text.fillRect(Rect{x, textTop, x + 1, textTop + textHeight},
                      solidBrush(classic::WindowFrame));
    }
}

} // namespace platform
