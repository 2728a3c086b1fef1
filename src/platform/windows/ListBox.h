// A single-selection list box: a framed white list of lines in the system font, the selected
// line highlighted, chosen with the mouse or Up, Down, Home, End, Page Up and Page Down, and a
// scroll bar at its right when the lines do not all fit.
#pragma once

#include "platform/windows/Window.h"

#include <string>
#include <vector>

namespace platform {

// WM_COMMAND notification sent to the parent when the selection changes.
inline constexpr int LBN_SELCHANGE = 1;

inline constexpr int ListItemHeight = 16;

class ListBox : public Window {
public:
    ListBox(Window* parent, int id, const Rect& place, StyleBits style);

    // Replaces the lines; the first is selected, or none when there are none.
    void setItems(std::vector<std::string> items);
    const std::vector<std::string>& items() const { return items_; }
    // The selected line, -1 for none.
    int selection() const { return selection_; }
    void select(int index);
    // The first line shown.
    int topIndex() const { return top_; }
    int visibleRows() const;

    void onPaint(DeviceContext& dc, const Rect& update) override;
    bool onEraseBackground(DeviceContext&, const Rect&) override { return true; }
    void onKeyDown(int virtualKey, Modifiers modifiers) override;
    void onLeftButtonDown(Point p) override;
    bool onMouseWheel(int notches, Point p) override;
    void onSetFocus() override;
    void onKillFocus() override;

private:
    bool hasScrollBar() const;
    void scrollTo(int top);
    Rect itemRect(int index) const;

    std::vector<std::string> items_;
    int selection_ = -1;
    int top_ = 0;
};

} // namespace platform
