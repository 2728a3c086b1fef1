// The hint window's rows, its markers and highlight, and the place it remembers.
#include "hints/HintWindow.h"

#include "hints/HintRowText.h"
#include "platform/EventLog.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/TextFormat.h"

namespace mero {

namespace {

struct RowColors {
    platform::Color background;
    platform::Color text;
};

// Highlight colours take precedence over the even and odd row colours in paintRow.
constexpr RowColors HighlightColors{platform::rgb(255, 0, 0), platform::rgb(255, 255, 255)};
constexpr RowColors EvenRowColors{platform::rgb(128, 128, 128), platform::rgb(255, 255, 255)};
constexpr RowColors OddRowColors{platform::rgb(192, 192, 192), platform::rgb(0, 0, 0)};
constexpr RowColors MarkedCellColors{platform::rgb(255, 255, 255), platform::rgb(0, 0, 0)};

platform::WindowAttributes hintAttributes(platform::Point screenTopLeft, int width, int height) {
    platform::WindowAttributes attributes;
    attributes.title = HintWindowTitle;
    // Visible from creation, so the move that creation sends arrives while isVisible() may already
    // be true.
    attributes.style = platform::WS_POPUP | platform::WS_VISIBLE | platform::WS_CAPTION;
    attributes.x = screenTopLeft.x;
    attributes.y = screenTopLeft.y;
    attributes.width = width;
    attributes.height = height;
    return attributes;
}

// Both colours are set together, so any text drawn afterwards takes the whole pair.
void useColors(platform::DeviceContext& dc, const RowColors& colors) {
    dc.setBkColor(colors.background);
    dc.setTextColor(colors.text);
}

} // namespace

HintWindow::HintWindow(platform::Window& parent, HintWindowPlace place,
                       platform::Point screenTopLeft, int width, int height)
    : platform::Window(&parent, hintAttributes(screenTopLeft, width, height)), place_(place) {}

// Converts the outer top-left corner from screen to parent client coordinates and writes it
// through the references into the owner's storage, then raises its flag.
void HintWindow::savePosition() {
    const platform::Rect outer = windowRect();
    const platform::Point place = parent()->screenToClient({outer.left, outer.top});
    place_.x = static_cast<std::uint16_t>(place.x);
    place_.y = static_cast<std::uint16_t>(place.y);
    place_.written = true;
}

// An unchanged marker returns early, with no repaint.
void HintWindow::setMarker(int row, int position) {
    if (markers[row] == position) {
        return;
    }
    markers[row] = static_cast<std::uint8_t>(position);
    invalidate(std::nullopt, false);
}

void HintWindow::setHighlight(int row) {
    highlightRow = static_cast<std::uint8_t>(row);
    invalidate(std::nullopt, false);
}

// The place is stored before the base class handles the move.
void HintWindow::onMove(platform::Point clientOriginOnScreen) {
    savePosition();
    platform::Window::onMove(clientOriginOnScreen);
    // The move that creation sends is announced by the opening itself.
    if (isVisible()) {
        platform::logEvent("hintwindow move " + std::to_string(place_.x) + " " +
                           std::to_string(place_.y));
    }
}

// The handler is moved out and cleared before it runs, so a later destruction finds nothing to
// call.
void HintWindow::onDestroy() {
    platform::logEvent("hintwindow close");
    if (onDestroyed_) {
        // Once only: the handler's owner may be gone by the next destruction.
        std::function<void()> handler = std::move(onDestroyed_);
        onDestroyed_ = nullptr;
        handler();
    }
}

// The fixed font makes every character tmMaxCharWidth wide, which is how paintRow finds a marked
// cell's column; the area loses two pixels on each side, and each paintRow call moves its top down
// one line.
void HintWindow::onPaint(platform::DeviceContext& dc, const platform::Rect&) {
    platform::SelectedFont font(dc, platform::Font::systemFixed());
    platform::Rect area = clientRect();
    platform::inflateRect(area, -2, -2);
    for (int row = 1; row <= HintRowCount; ++row) {
        paintRow(dc, row, area);
    }
}

void HintWindow::paintRow(platform::DeviceContext& dc, int row, platform::Rect& area) {
    const platform::TextMetrics metrics = dc.textMetrics();
    // For example, row 2 uses the even-row colours unless it is the highlighted row.
    const RowColors& colors = row == highlightRow ? HighlightColors
                              : row % 2 == 0      ? EvenRowColors
                                                  : OddRowColors;
    useColors(dc, colors);
    const std::string text = hintRowText(row, markers[row]);
    dc.drawText(text, area, platform::DT_LEFT);

    // The marked card again, black on white whatever the row's colours; the ampersand takes
    // no room, so the cell is one character narrower than the text.
    const MarkedCell marked = markedCell(text);
    if (marked.position != 0) {
        platform::Rect cell;
        // The card starts where the ampersand stands: at position 5 it starts 4 characters in;
        // "&10" is two characters wide and "&7" one.
        cell.left = area.left + metrics.tmMaxCharWidth * static_cast<int>(marked.position - 1);
        cell.top = area.top;
        cell.bottom = area.top + metrics.tmHeight;
        cell.right = cell.left + metrics.tmMaxCharWidth * static_cast<int>(marked.text.size() - 1);
        useColors(dc, MarkedCellColors);
        dc.drawText(marked.text, cell, platform::DT_LEFT);
        // The row's colours come back for the rows drawn after this one.
        useColors(dc, colors);
    }
    area.top += metrics.tmHeight;
}

// Markers print as numbers, NoHintMarker as 14.
std::string HintWindow::dumpLine() const {
    std::string line = "hint markers";
    for (int row = 1; row <= HintRowCount; ++row) {
        line += " " + std::to_string(markers[row]);
    }
    return line + " highlight " + std::to_string(highlightRow);
}

} // namespace mero
