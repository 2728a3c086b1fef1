// The menu bar and popup menus in the Windows 3.0 look: black system-font text on white, the
// open or selected item inverted, greyed items in dark grey, check marks and submenu arrows.
#include "platform/drawing/ClassicPainter.h"
#include "platform/drawing/TextFormat.h"

#include <algorithm>

namespace platform::classic {

namespace {

// The check column is also where popup labels start.
constexpr int CheckColumn = 16; // room at the left of popup items for the check mark
constexpr int ArrowColumn = 16; // room at the right for accelerators' margin or an arrow
// Space between the widest label column and the accelerator column, added only when some item has
// an accelerator.
constexpr int AcceleratorGap = 16;

// Sums the font's advances. With prefix handling, a single '&' takes no room and "&&" counts as
// one '&': "&File" measures "File", "A&&B" measures "A&B", and a trailing '&' is dropped.
int textWidth(const Font& font, std::string_view text, bool prefix) {
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (prefix && text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                ++i;
            } else {
                continue;
            }
        }
        width += font.advance(static_cast<unsigned char>(text[i]));
    }
    return width;
}

int itemHeight(const Font& font) {
    // Two pixels more than the font's height.
    return font.metrics().tmHeight + 2;
}

int separatorHeight(const Font& font) {
    // Half an item's height, rounded down.
    return itemHeight(font) / 2;
}

int titlePadding(const Font& font) {
    // One average character width on each side of a bar title.
    return font.metrics().tmAveCharWidth;
}

void drawCheckMark(DeviceContext& dc, int left, int centreY, Color color) {
    // A tick: a short stroke down to the right and a long one up to the right, two pixels thick.
    const Brush brush = solidBrush(color);
    // Three 1-wide, 2-high steps going down to the right.
    for (int i = 0; i < 3; ++i) {
        dc.fillRect(Rect{left + i, centreY + i - 1, left + i + 1, centreY + i + 1}, brush);
    }
    // Then five steps going up from left + 3, so the strokes meet and the long one rises higher.
    for (int i = 0; i < 5; ++i) {
        dc.fillRect(Rect{left + 3 + i, centreY + 1 - i - 1, left + 4 + i, centreY + 1 - i + 1},
                    brush);
    }
}

void drawSubmenuArrow(DeviceContext& dc, int right, int centreY, Color color) {
    const Brush brush = solidBrush(color);
    // Columns 7, 5, 3 and 1 pixels high, ending at right - 5: a triangle pointing right.
    for (int i = 0; i < 4; ++i) {
        const int x = right - 8 + i;
        dc.fillRect(Rect{x, centreY - 3 + i, x + 1, centreY + 4 - i}, brush);
    }
}

} // namespace

std::vector<Rect> menuBarItemRects(const Font& font, const std::vector<MenuItem>& items,
                                   int barWidth, int lineHeight) {
    std::vector<Rect> rects;
    const int pad = titlePadding(font);
    int x = 0;
    int top = 0;
    for (const MenuItem& item : items) {
        const int width = textWidth(font, item.label(), true) + 2 * pad;
        // Wraps before an item that would pass the bar's right edge, but never at the start of a
        // line, so an item wider than the bar still gets a line of its own.
        if (x > 0 && x + width > barWidth) {
            x = 0;
            top += lineHeight;
        }
        // Each rectangle stops one pixel short of its line, and rects are relative to the bar's
        // top left.
        rects.push_back(Rect{x, top, x + width, top + lineHeight - 1});
        x += width;
    }
    return rects;
}

int menuBarHeight(const Font& font, const std::vector<MenuItem>& items, int barWidth,
                  int lineHeight) {
    const std::vector<Rect> rects = menuBarItemRects(font, items, barWidth, lineHeight);
    // No items still take one line. Otherwise the last line's bottom + 1 is lines * lineHeight:
    // two lines of 20 give 39 + 1 = 40.
    return rects.empty() ? lineHeight : rects.back().bottom + 1;
}

void drawMenuBar(DeviceContext& dc, const Rect& bar, const std::vector<MenuItem>& items,
                 int openIndex, int lineHeight) {
    // The face covers all but the bar's bottom row, which becomes a frame-coloured line.
    dc.fillRect(Rect{bar.left, bar.top, bar.right, bar.bottom - 1}, solidBrush(MenuFace));
    dc.fillRect(Rect{bar.left, bar.bottom - 1, bar.right, bar.bottom}, solidBrush(WindowFrame));
    const std::vector<Rect> rects = menuBarItemRects(dc.font(), items, bar.width(), lineHeight);
    // Transparent so the text does not repaint a background over the inverted open title.
    BkMode oldMode = dc.setBkMode(BkMode::Transparent);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Rect place = rects[i];
        offsetRect(place, bar.left, bar.top);
        // Any openIndex matching no item, such as -1, leaves every title plain.
        const bool open = static_cast<int>(i) == openIndex;
        if (open) {
            dc.fillRect(place, solidBrush(MenuText));
        }
        // Greyed items stay grey even when open.
        Color color = items[i].grayed ? GrayText : (open ? MenuFace : MenuText);
        Color oldText = dc.setTextColor(color);
        std::string label(items[i].label());
        dc.drawText(label, place, dt::Center | dt::VCenter | dt::SingleLine);
        dc.setTextColor(oldText);
    }
    dc.setBkMode(oldMode);
}

std::vector<Rect> popupItemRects(const Font& font, const std::vector<MenuItem>& items) {
    // Recomputes the menu's size so each item is as wide as the inside of the frame: the width
    // less the shadow and two frame pixels.
    const Size size = popupMenuSize(font, items);
    const int inner = size.cx - PopupShadow - 2;
    std::vector<Rect> rects;
    int y = 1;
    for (const MenuItem& item : items) {
        // Rectangles start at (1, 1), inside the one-pixel frame, and stack downwards.
        const int height = item.separator ? separatorHeight(font) : itemHeight(font);
        rects.push_back(Rect{1, y, 1 + inner, y + height});
        y += height;
    }
    return rects;
}

// The widest label and the widest accelerator may come from different items; separators add height
// but no width.
Size popupMenuSize(const Font& font, const std::vector<MenuItem>& items) {
    int labelWidth = 0;
    int acceleratorWidth = 0;
    int height = 0;
    for (const MenuItem& item : items) {
        if (item.separator) {
            height += separatorHeight(font);
            continue;
        }
        height += itemHeight(font);
        labelWidth = std::max(labelWidth, textWidth(font, item.label(), true));
        acceleratorWidth =
            std::max(acceleratorWidth, textWidth(font, item.acceleratorText(), false));
    }
    // With labels up to 60 and accelerators up to 40, the width is 16 + 60 + 16 + 16 + 40 = 148,
    // before frame and shadow.
    int width = CheckColumn + labelWidth + ArrowColumn;
    if (acceleratorWidth > 0) {
        width += AcceleratorGap + acceleratorWidth;
    }
    // Two frame pixels and the shadow on top of the content.
    return Size{width + 2 + PopupShadow, height + 2 + PopupShadow};
}

// Draws at the context's origin, in the same layout as popupMenuSize and popupItemRects.
void drawPopupMenu(DeviceContext& dc, const std::vector<MenuItem>& items, int selectedIndex) {
    const Size size = popupMenuSize(dc.font(), items);
    const int right = size.cx - PopupShadow;
    const int bottom = size.cy - PopupShadow;
    // The frame, the white inside, and the shadow falling right and down.
    dc.fillRect(Rect{0, 0, right, bottom}, solidBrush(WindowFrame));
    dc.fillRect(Rect{1, 1, right - 1, bottom - 1}, solidBrush(MenuFace));
    // Both shadow strips start PopupShadow in from the top or left, so the shadow appears offset
    // right and down.
    dc.fillRect(Rect{right, PopupShadow, size.cx, size.cy}, solidBrush(ButtonShadow));
    dc.fillRect(Rect{PopupShadow, bottom, right, size.cy}, solidBrush(ButtonShadow));

    const std::vector<Rect> rects = popupItemRects(dc.font(), items);
    BkMode oldMode = dc.setBkMode(BkMode::Transparent);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        const Rect& place = rects[i];
        if (item.separator) {
            // A one-pixel frame-coloured line across the middle of the separator's half-height
            // slot.
            const int y = place.top + place.height() / 2;
            dc.fillRect(Rect{place.left, y, place.right, y + 1}, solidBrush(WindowFrame));
            continue;
        }
        const bool selected = static_cast<int>(i) == selectedIndex;
        if (selected) {
            dc.fillRect(place, solidBrush(MenuText));
        }
        const Color ink = item.grayed ? GrayText : (selected ? MenuFace : MenuText);
        Color oldText = dc.setTextColor(ink);
        const int centreY = place.top + place.height() / 2;
        if (item.checked) {
            // Drawn in the text colour, so a selected item's tick is inverted with its text.
            drawCheckMark(dc, place.left + 4, centreY, ink);
        }
        Rect labelRect{place.left + CheckColumn, place.top, place.right, place.bottom};
        std::string label(item.label());
        dc.drawText(label, labelRect, dt::Left | dt::VCenter | dt::SingleLine);
        if (!item.acceleratorText().empty()) {
            // Right-aligned to ArrowColumn short of the edge, which leaves room for a submenu
            // arrow; NoPrefix keeps '&' as written, matching its unprefixed measurement.
            Rect acceleratorRect{place.left, place.top, place.right - ArrowColumn, place.bottom};
            std::string accelerator(item.acceleratorText());
            dc.drawText(accelerator, acceleratorRect,
                        dt::Right | dt::VCenter | dt::SingleLine | dt::NoPrefix);
        }
        if (item.isPopup) {
            // The arrow sits between right - 8 and right - 5 inside the arrow column.
            drawSubmenuArrow(dc, place.right, centreY, ink);
        }
        dc.setTextColor(oldText);
    }
    dc.setBkMode(oldMode);
}

} // namespace platform::classic
