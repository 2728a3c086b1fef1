// Rebuilding the table after it was uncovered or invalidated, and dealing a pending game.
#include "window/HitTest.h"
#include "window/NoticeText.h"
#include "window/TableWindow.h"

namespace mero {

namespace {

bool meets(const platform::Rect& pileRect, const platform::Rect& update) {
    platform::Rect common;
    return platform::intersectRect(common, pileRect, update);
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
    if (dealPending_) {
        dealPending_ = false;
        dealGame();
    }
    const Table table = this->table();
    bool highlightNeeded = false;
    // A dragged card is in the player's hand, not on its pile, until it is dropped.
    const auto shownCount = [this](const Pile& pile, PileId id) {
        return drag_.dragging && game().selection == id ? pile.count - 1 : pile.count;
    };

    const Pile& stock = table.stock;
    if (meets({stock.x, stock.y, stock.x + CardWidth, stock.y + CardHeight}, update)) {
        if (stock.count >= 1) {
            drawNamedImage(backName_, topSlot(stock).x, topSlot(stock).y);
        } else {
            drawSlot(stock.slots[0]);
        }
    }

    const Pile& upturned = table.upturned;
    if (meets({upturned.x, upturned.y, upturned.x + CardWidth, upturned.y + CardHeight}, update)) {
        drawSlot(upturned.slots[shownCount(upturned, PileId::Upturned)]);
        if (table.selection == UpturnedSelected) {
            highlightNeeded = true;
        }
    }

    for (int w = 1; w <= wastePileCount(); ++w) {
        const Pile& waste = table.wastePile(w);
        if (!meets(pileRect(waste), update)) {
            continue;
        }
        for (int slot = 0, shown = shownCount(waste, wastePileId(w)); slot <= shown; ++slot) {
            drawSlot(waste.slots[slot]);
        }
        if (game().selection == wastePileId(w)) {
            highlightNeeded = true;
        }
    }

    for (int f = 1; f <= FoundationCount; ++f) {
        const Pile& foundation = table.foundation(f);
        if (meets(pileRect(foundation), update)) {
            drawSlot(topSlot(foundation));
        }
    }

    if (game().selection && highlightNeeded && highlightsSelection()) {
        invertCard(topSlot(table.pile(*game().selection)));
    }
    // A suggested pair that is shown right now is inverted again where it was redrawn, so
    // that the tick restoring it leaves the cards as they are, not inverted.
    if (flashing_ && reminders().pairCount > 0 && pairShown_) {
        const ReminderPair& shownPair = reminders().pairs[1];
        // A pair of one pile with itself (Best Move turning the stock) is one inverted card.
        const bool onePile = shownPair.source == shownPair.foundation;
        for (const PileId id : {shownPair.source, shownPair.foundation}) {
            if (const Pile& pile = table.pile(id); meets(pileRect(pile), update)) {
                invertCard(topSlot(pile));
            }
            if (onePile) {
                break;
            }
        }
    }
    updateCardsStatus();
    if (noticeStatus_ != nullptr) {
        noticeStatus_->setText(NoticeText);
    }
    if (table.gameOver) {
        drawGameOver();
    }
}

void TableWindow::updateCardsStatus() {
    if (cardsStatus_ != nullptr) {
        cardsStatus_->setText("Cards: " + std::to_string(game().stock().count));
    }
}

} // namespace mero
