// The list box: drawing its lines, choosing one, keeping the chosen one in sight.
#include "platform/windows/ListBox.h"

#include "platform/Application.h"
#include "platform/drawing/ClassicPainter.h"
#include "platform/windows/ControlClasses.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int ScrollBarWidth = 16;
constexpr int TextInset = 2;

} // namespace

ListBox::ListBox(Window* parent, int id, const Rect& place, StyleBits style)
    : Window(parent, WindowAttributes{"LISTBOX", "", style | WS_CHILD, place.left, place.top,
                                      place.width(), place.height(), id}) {
    registerControlClasses();
}

int ListBox::visibleRows() const {
    // Two pixels go to the one-pixel frame at the top and bottom. A height of 100 gives 98 / 16 =
    // 6 rows, and there is always at least one row.
    return std::max(1, (clientRect().height() - 2) / ListItemHeight);
}

bool ListBox::hasScrollBar() const {
    return static_cast<int>(items_.size()) > visibleRows();
}

void ListBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    top_ = 0;
    // The selection is reset before select(0) so that select sees a change and notifies the
    // parent. For an empty list, select(-1) finds nothing changed and sends no notification.
    selection_ = -1;
    select(items_.empty() ? -1 : 0);
    invalidate(std::nullopt, false);
}

void ListBox::scrollTo(int top) {
    // The top line is kept so that the last page is full. With 10 lines and 6 rows it ranges from
    // 0 to 4.
    const int last = std::max(0, static_cast<int>(items_.size()) - visibleRows());
    top_ = std::clamp(top, 0, last);
    invalidate(std::nullopt, false);
}

void ListBox::select(int index) {
    if (items_.empty()) {
        index = -1;
    } else {
        // Any index is clamped into the list, so -5 selects the first line and a large value
        // selects the last. -1 results only when the list is empty.
        index = std::clamp(index, 0, static_cast<int>(items_.size()) - 1);
    }
    if (index >= 0) {
        if (index < top_) {
            scrollTo(index);
        } else if (index >= top_ + visibleRows()) {
            // A line below the view is scrolled up to become the last visible row; a line above
            // becomes the first.
            scrollTo(index - visibleRows() + 1);
        }
    }
    if (index == selection_) {
        return;
    }
    selection_ = index;
    invalidate(std::nullopt, false);
    // The notification goes only to a created list box with a parent, and only when the selection
    // really changed.
    if (parent() && isCreated()) {
        // The first argument packs the control id with LBN_SELCHANGE; the second carries the list
        // box's handle.
        Application::current().sendMessage(
            *parent(), WM_COMMAND, static_cast<std::uintptr_t>(makeLParam(id(), LBN_SELCHANGE)),
            static_cast<std::intptr_t>(handle()));
    }
}

Rect ListBox::itemRect(int index) const {
    const Rect client = clientRect();
    // Rows stop one pixel short of the frame on the right and, when there is a scroll bar, short
    // of it as well; they share the bar's left edge line.
    const int right = client.right - 1 - (hasScrollBar() ? ScrollBarWidth - 1 : 0);
    const int top = 1 + (index - top_) * ListItemHeight;
    return Rect{1, top, right, top + ListItemHeight};
}

void ListBox::onPaint(DeviceContext& dc, const Rect&) {
    const Rect client = clientRect();
    // Filling the whole client area with the frame colour and then the inside with white leaves a
    // one-pixel frame.
    dc.fillRect(client, solidBrush(classic::WindowFrame));
    const Rect inside{1, 1, client.right - 1, client.bottom - 1};
    dc.fillRect(inside, solidBrush(colors::White));
    const SelectedFont font(dc, Font::system());
    dc.setBkMode(BkMode::Transparent);
    const int last = std::min(static_cast<int>(items_.size()), top_ + visibleRows());
    for (int i = top_; i < last; ++i) {
        const Rect row = itemRect(i);
        const bool chosen = i == selection_;
        if (chosen) {
            dc.fillRect(row, solidBrush(classic::ActiveCaption));
        }
        dc.setTextColor(chosen ? colors::White : classic::DialogText);
        dc.textOut(row.left + TextInset, row.top, items_[static_cast<std::size_t>(i)]);
        if (chosen && Window::focus() == this) {
            classic::drawFocusRect(dc, row);
        }
    }
    if (hasScrollBar()) {
        const int left = client.right - ScrollBarWidth;
        dc.fillRect(Rect{left, 1, client.right - 1, client.bottom - 1},
                    solidBrush(classic::ButtonFace));
        dc.fillRect(Rect{left, 1, left + 1, client.bottom - 1}, solidBrush(classic::WindowFrame));
        classic::drawScrollArrow(dc, Rect{left, 0, client.right, ScrollBarWidth}, true);
        classic::drawScrollArrow(
            dc, Rect{left, client.bottom - ScrollBarWidth, client.right, client.bottom}, false);
        // The thumb travels over the height left after the two arrows and the thumb itself.
        const int travel = client.height() - 3 * ScrollBarWidth;
        const int last = static_cast<int>(items_.size()) - visibleRows();
        // The thumb moves in proportion to the top line. With a height of 100, travel is 52; with
        // 10 lines, 6 rows and top_ 2, thumbTop is 16 + 2 * 52 / 4 = 42.
        const int thumbTop = ScrollBarWidth + (last > 0 ? top_ * travel / last : 0);
        classic::drawScrollThumb(dc, Rect{left, thumbTop, client.right, thumbTop + ScrollBarWidth});
    }
}

void ListBox::onKeyDown(int key, Modifiers) {
    if (items_.empty()) {
        return;
    }
    // A page moves one row less than fits, keeping one line of context. select clamps overshoots
    // to the first or last line.
    const int page = std::max(1, visibleRows() - 1);
    switch (key) {
    case VK_UP:
        select(selection_ - 1);
        break;
    case VK_DOWN:
        select(selection_ + 1);
        break;
    case VK_PRIOR:
        select(selection_ - page);
        break;
    case VK_NEXT:
        select(selection_ + page);
        break;
    case VK_HOME:
        select(0);
        break;
    case VK_END:
        select(static_cast<int>(items_.size()) - 1);
        break;
    default:
        break;
    }
}

void ListBox::onLeftButtonDown(Point p) {
    setFocus();
    const Rect client = clientRect();
    // Clicks in the scroll-bar column scroll but never select.
    if (hasScrollBar() && p.x >= client.right - ScrollBarWidth) {
        // The upper half scrolls up and the lower half scrolls down: one line on an arrow, a page
        // elsewhere. With a height of 100, y = 10 goes up one line, y = 30 up a page, and y = 90
        // down one line.
        if (p.y < client.height() / 2) {
            scrollTo(top_ - (p.y < ScrollBarWidth ? 1 : visibleRows()));
        } else {
            scrollTo(top_ + (p.y >= client.bottom - ScrollBarWidth ? 1 : visibleRows()));
        }
        return;
    }
    // Clicks on the top frame pixel, or below the last line, select nothing.
    const int index = top_ + (p.y - 1) / ListItemHeight;
    if (p.y >= 1 && index < static_cast<int>(items_.size())) {
        select(index);
    }
}

bool ListBox::onMouseWheel(int notches, Point) {
    // Each notch moves three lines. Positive notches move toward the start, and scrollTo clamps
    // the result.
    scrollTo(top_ - notches * 3);
    return true;
}

// Gaining or losing the keyboard repaints because the focus rectangle around the selected line
// depends on it.
void ListBox::onSetFocus() {
    invalidate(std::nullopt, false);
}

void ListBox::onKillFocus() {
    invalidate(std::nullopt, false);
}

} // namespace platform
