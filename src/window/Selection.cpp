// The table window's hit tests, the inverted highlight of the selected card, and blanking
// the place a card has left.
#include "platform/drawing/DeviceContext.h"
#include "platform/windows/WindowDC.h"
#include "window/HitTest.h"
#include "window/TableWindow.h"

namespace mero {

bool TableWindow::hitStock(const platform::Rect& probe) const {
    return halfOverlap(targetRect(pileOf(PileId::Stock)), probe);
}

bool TableWindow::hitUpturned(const platform::Rect& probe) const {
    return halfOverlap(targetRect(pileOf(PileId::Upturned)), probe);
}

int TableWindow::hitWastePile(const platform::Rect& probe) const {
    return ::mero::hitWastePile(table(), wastePileCount(), probe);
}

int TableWindow::hitFoundation(const platform::Rect& probe) const {
    return ::mero::hitFoundation(table(), probe);
}

void TableWindow::invertCard(const CardSlot& slot) {
    platform::WindowDC dc = getDC();
    dc.invertRect(cardRect(slot));
}

void TableWindow::selectPile(PileId pile) {
    controller_.select(pile);
    keyboardSelection_ = pressFromKeyboard_;
    if (highlightsSelection()) {
        invertCard(topSlot(pileOf(pile)));
    }
}

void TableWindow::clearSelection(bool redraw) {
    const std::optional<PileId> selected = game().selection;
    controller_.clearSelection();
    // Inverting again restores the picture: InvertRect is its own inverse.
    if (redraw && highlightsSelection() && selected) {
        invertCard(topSlot(pileOf(*selected)));
    }
    keyboardSelection_ = false;
}

void TableWindow::fillBackground(int x, int y, int width, int height) {
    platform::WindowDC dc = getDC();
    const platform::SelectedBrush brush(dc, platform::solidBrush(background_));
    const platform::SelectedPen pen(dc, platform::solidPen(background_, 2));
    dc.setDrawMode(platform::DrawMode::CopyPen);
    dc.rectangle(x, y, x + width, y + height);
}

void TableWindow::eraseCard(const CardSlot& slot) {
    // One pixel more each way than a card: with the 2-pixel outline the card is covered.
    fillBackground(slot.x, slot.y, CardWidth + 1, CardHeight + 1);
}

} // namespace mero
