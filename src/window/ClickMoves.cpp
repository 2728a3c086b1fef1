// Playing with the left button: turning the stock, selecting a card and moving it to a
// waste pile or a foundation. The game decides every move; a refusal is beeped and told in
// the game's words.
#include "game/Rules.h"
#include "platform/Application.h"
#include "platform/windows/MessageBox.h"
#include "window/HitTest.h"
#include "window/TableWindow.h"

namespace mero {

void TableWindow::refuseMove(const std::string& text) {
    platform::messageBeep(0);
    platform::messageBox(this, text, "Invalid move",
                         platform::MB_ICONEXCLAMATION | platform::MB_OK);
}

void TableWindow::onLeftButtonDown(platform::Point p) {
    if (game_.gameOver || drag_.dragging || drag_.flyingBack) {
        return;
    }
    stopFlashing();
    if (!clockRunning_) {
        startClock();
    }
    clockWanted_ = true;

    const platform::Rect probe = pointProbe(p);
    if (hitStock(probe)) {
        const Verdict verdict = check(game_, Move::turnStock());
        if (verdict.refusal == Refusal::UpturnedWaiting) {
            refuseMove(refusalText(verdict));
        } else {
            stockClick();
        }
    } else if (hitUpturned(probe)) {
        upturnedClick(p);
    } else if (const int w = hitWastePile(probe); w != 0) {
        wasteClick(w, p);
    } else if (const int f = hitFoundation(probe); f != 0) {
        foundationClick(f);
    }
    checkEndOfGame();
}

void TableWindow::stockClick() {
    if (game_.selection) {
        clearSelection(true);
    }
    const Move move = Move::turnStock();
    if (!check(game_, move).allowed()) {
        platform::messageBeep(0);
        return;
    }
    if (settings().autoReminders && !reminderGiven_) {
        reminderGiven_ = true;
        if (suggestMoves()) {
            return;
        }
    }
    turnStockCard();
}

void TableWindow::turnStockCard() {
    apply(game_, Move::turnStock());
    Pile& stock = table_.stock;
    pushCard(table_.upturned, topSlot(stock).card);
    drawSlot(topSlot(table_.upturned));
    --stock.count;
    if (stock.count == 0) {
        drawSlot(stock.slots[0]);
    }
    recordMove();
    updateCardsStatus();
    reminderGiven_ = false;
}

void TableWindow::upturnedClick(platform::Point press) {
    if (game_.selection == PileId::Upturned) {
        clearSelection(true);
        return;
    }
    if (game_.upturned().empty()) {
        platform::messageBeep(0);
        return;
    }
    if (game_.selection) {
        clearSelection(true);
        selectPile(PileId::Upturned);
        return;
    }
    selectPile(PileId::Upturned);
    if (settings().dragCards && !pressFromKeyboard_) {
        beginDrag(press);
    }
}

void TableWindow::wasteClick(int w, platform::Point press) {
    const PileId waste = wastePileId(w);
    if (game_.selection == PileId::Upturned) {
        moveUpturnedToWaste(w);
        return;
    }
    if (game_.pile(waste).empty()) {
        platform::messageBeep(0);
        return;
    }
    if (game_.selection) {
        const PileId selected = *game_.selection;
        clearSelection(true);
        // A press on the selected pile itself only cancels the selection.
        if (waste != selected) {
            selectPile(waste);
        }
        return;
    }
    selectPile(waste);
    if (settings().dragCards && !pressFromKeyboard_) {
        beginDrag(press);
    }
}

void TableWindow::moveUpturnedToWaste(int w) {
    const Move move = Move::upturnedToWaste(w);
    if (!check(game_, move).allowed()) {
        platform::messageBeep(0);
        return;
    }
    clearSelection(false);
    apply(game_, move);
    Pile& upturned = table_.upturned;
    Pile& waste = table_.wastePile(w);
    pushCard(waste, topSlot(upturned).card);
    drawSlot(topSlot(waste));
    --upturned.count;
    drawSlot(upturned.slots[0]);
    recordMove();
    reminderGiven_ = false;
}

void TableWindow::foundationClick(int f) {
    if (!game_.selection) {
        return;
    }
    const Move move = Move::toFoundation(*game_.selection, f);
    if (const Verdict verdict = check(game_, move); !verdict.allowed()) {
        if (const std::string text = refusalText(verdict); !text.empty()) {
            refuseMove(text);
        } else {
            platform::messageBeep(0);
        }
        return;
    }
    clearSelection(false);
    apply(game_, move);
    Pile& source = table_.pile(move.from);
    Pile& foundation = table_.foundation(f);
    pushCard(foundation, topSlot(source).card);
    drawSlot(topSlot(foundation));
    // A card below the source's first place leaves a gap the slot drawn next cannot cover.
    const CardSlot& oldSlot = topSlot(source);
    if (oldSlot.x != source.x || oldSlot.y != source.y) {
        eraseCard(oldSlot);
    }
    --source.count;
    drawSlot(topSlot(source));
    recordMove();
    reminderGiven_ = false;
}

} // namespace mero
