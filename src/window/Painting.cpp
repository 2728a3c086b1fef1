// Rebuilding the table after it was uncovered or invalidated, and dealing a pending game.
#include "pointer/HitTest.h"
#include "window/NoticeText.h"
#include "window/TableWindow.h"

namespace mero {

namespace {

bool meets(const platform::Rect& pileRect, const platform::Rect& update) {
    platform::Rect common;
    return platform::intersectRect(common, pileRect, update);
}

// The number of cards a repaint shows on a pile: a dragged card is in the player's hand, not on
// its pile, until it is dropped.
int shownCount(const Pile& pile, const Table& table, bool dragging) {
    const bool inHand =
        dragging && table.selection != NothingSelected && table.selectedPile == &pile;
    return inHand ? pile.count - 1 : pile.count;
}

// The pile's origin down to the bottom of its top slot.
platform::Rect pileRect(const Pile& pile) {
    return {pile.x, pile.y, pile.x + CardWidth, topSlot(pile).y + CardHeight};
}

} // namespace

void TableWindow::onPaint(platform::DeviceContext&, const platform::Rect& update) {
    paintTable(update);
}

void TableWindow::paintTable(const platform::Rect& update) {
    if (table.dealPending) {
        table.dealPending = false;
        table.gameOver = false;
        dealGame();
    }
    bool highlightNeeded = false;

    const Pile& stock = table.stock;
    if (meets({stock.x, stock.y, stock.x + CardWidth, stock.y + CardHeight}, update)) {
        if (stock.count >= 1) {
            drawNamedImage(backName, topSlot(stock).x, topSlot(stock).y);
        } else {
            drawSlot(stock.slots[0]);
        }
    }

    Pile& upturned = table.upturned;
    if (meets({upturned.x, upturned.y, upturned.x + CardWidth, upturned.y + CardHeight}, update)) {
        drawSlot(upturned.slots[shownCount(upturned, table, drag.dragging)]);
        if (table.selection == UpturnedSelected) {
            highlightNeeded = true;
        }
    }

    for (int w = 1; w <= wastePileCount(); ++w) {
        Pile& waste = table.wastePile(w);
        if (!meets(pileRect(waste), update)) {
            continue;
        }
        for (int slot = 0, shown = shownCount(waste, table, drag.dragging); slot <= shown; ++slot) {
            drawSlot(waste.slots[slot]);
        }
        if (table.selection == WasteTopSelected && table.selectedPile == &waste) {
            highlightNeeded = true;
        }
    }

    for (int f = 1; f <= FoundationCount; ++f) {
        const Pile& foundation = table.foundation(f);
        if (meets(pileRect(foundation), update)) {
            drawSlot(topSlot(foundation));
        }
    }

    if (table.selection != NothingSelected && highlightNeeded && !settings().dragCards) {
        invertCard(topSlot(*table.selectedPile));
    }
    // A suggested pair that is shown right now is inverted again where it was redrawn, so
    // that the tick restoring it leaves the cards as they are, not inverted.
    const ReminderPair& shownPair = reminders.pairs[1];
    if (reminders.flashing && reminders.pairCount > 0 && shownPair.shown) {
        for (const Pile* pile : {shownPair.source, shownPair.foundation}) {
            if (pile != nullptr && meets(pileRect(*pile), update)) {
                invertCard(topSlot(*pile));
            }
        }
    }
    updateCardsStatus();
    if (noticeStatus != nullptr) {
        noticeStatus->setText(NoticeText);
    }
    if (table.gameOver) {
        drawGameOver();
    }
}

void TableWindow::updateCardsStatus() {
    if (cardsStatus != nullptr) {
        cardsStatus->setText("Cards: " + std::to_string(table.stock.count));
    }
}

} // namespace mero
