// Working out the table's positions and the main window's size and place.
#include "window/Layout.h"

namespace mero {
namespace {

constexpr std::int16_t LeftMargin = 15;
constexpr std::int16_t WasteColumnX = 92;       // 15 + 10 + 62 + 5
constexpr std::int16_t FoundationColumnX = 159; // one column right of the first waste pile
constexpr std::int16_t WasteFanStep = 15;
constexpr int WasteRowDrop = CardHeight + 5;
constexpr int UpturnedDrop = 44;
constexpr int NoticeSpan = 397; // from the first waste column to the sixth's right edge
constexpr int ClientWidthBeyondFoundations = 355;
constexpr int ClientMarginBelowStock = 20;

std::int16_t pixels(int value) {
    return static_cast<std::int16_t>(value);
}

TextField fieldAt(std::int16_t x, std::int16_t y, TextExtent extent) {
    return TextField{x, y, extent.width, extent.height};
}

} // namespace

void computeLayout(Layout& layout, const LayoutMetrics& metrics) {
    const std::int16_t h = metrics.fontHeight;

    layout.topRow = pixels(h + h / 2);
    layout.leftMargin = LeftMargin;
    layout.wasteGeometry = {WasteColumnX, pixels(layout.topRow + WasteRowDrop), 0, WasteFanStep};
    layout.upturnedGeometry = {LeftMargin, pixels(layout.wasteGeometry.y + UpturnedDrop), 0, 0};
    layout.stockGeometry = {
        LeftMargin, pixels(std::int32_t{layout.upturnedGeometry.y} + CardHeight + h + h / 4), 0, 0};
    layout.foundationGeometry = {FoundationColumnX, layout.topRow, 0, 0};

    layout.timeField = fieldAt(LeftMargin, 2, metrics.timeText);
    layout.cardsField = fieldAt(LeftMargin, pixels(layout.stockGeometry.y - h), metrics.cardsText);

    // On a screen too short for the stock, the lower-left group moves up; the rows of
    // foundations and waste piles stay where they are.
    const int room = metrics.fullScreenHeight - (layout.stockGeometry.y + CardHeight);
    if (room < 0) {
        const int shift = room - layout.topRow;
        layout.stockGeometry.y = pixels(layout.stockGeometry.y + shift);
        layout.upturnedGeometry.y = pixels(layout.upturnedGeometry.y + shift);
        layout.cardsField.y = pixels(layout.cardsField.y + shift);
    }

    // Unsigned 16-bit on purpose: only a notice wider than the span could tell.
    const auto spare = static_cast<std::uint16_t>(NoticeSpan - metrics.noticeText.width);
    layout.noticeField = fieldAt(pixels(WasteColumnX + spare / 2), 2, metrics.noticeText);

    layout.gameOverX = 190;
    layout.gameOverY = 160;
}

WindowPlacement computeWindowPlacement(const Layout& layout, const ScreenMetrics& screen) {
    WindowPlacement placement;
    placement.width =
        2 * screen.frameWidth + layout.foundationGeometry.x + ClientWidthBeyondFoundations;
    placement.height = layout.stockGeometry.y + CardHeight + ClientMarginBelowStock +
                       2 * screen.frameHeight + screen.captionHeight + screen.menuHeight;

    if (placement.width < screen.fullScreenWidth) {
        placement.x = (screen.fullScreenWidth - placement.width) / 2;
    } else {
        placement.useDefaultPosition = true;
    }
    const int usableHeight = screen.fullScreenHeight + screen.captionHeight;
    if (placement.height < usableHeight) {
        placement.y = (usableHeight - placement.height) / 2;
    }
    return placement;
}

} // namespace mero
