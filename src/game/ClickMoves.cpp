// Playing with the left button: turning the stock, selecting a card and moving it to a
// waste pile or a foundation, with the beep and the message of every refusal.
#include "game/FoundationRule.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "pointer/HitTest.h"
#include "window/TableWindow.h"

namespace mero {

// Beeps first, then shows the text under the title "Invalid move" with an exclamation icon and an
// OK button; each refused press below with a reason goes through here.
void TableWindow::refuseMove(const std::string& text) {
    platform::messageBeep(0);
    platform::messageBox(this, text, "Invalid move",
                         platform::MB_ICONEXCLAMATION | platform::MB_OK);
}

void TableWindow::onLeftButtonDown(platform::Point p) {
    // Presses are ignored once the game is over and while a drag or a flight back is under way, so
    // the piles never change under a moving card.
    if (table.gameOver || drag.dragging || drag.flyingBack) {
        return;
    }
    stopFlashing();
    // The first press of a game starts the clock; clockWanted is set on every press that gets this
    // far.
    if (!clockRunning) {
        startClock();
    }
    clockWanted = true;

    const platform::Rect probe = pointProbe(p);
    // The stock turns only when no upturned card is waiting, so at most one card is ever upturned
    // at a time.
    if (hitStock(probe)) {
        if (table.upturned.count != 0) {
            refuseMove("You must do something with the upturned card");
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
    // Runs after every press, refused ones included, so the end test always sees the table as the
    // press left it.
    checkEndOfGame();
}

void TableWindow::stockClick() {
    if (table.selection != NothingSelected) {
        clearSelection(true);
    }
    Pile& stock = table.stock;
    // An empty stock only beeps; no message is shown.
    if (stock.count == 0) {
        platform::messageBeep(0);
        return;
    }
    // With reminders on, the first turn after a move shows suggestions instead when suggestMoves
    // reports any; reminderGiven is then true, so a second press turns the stock, and every move
    // sets it back to false.
    if (settings().autoReminders && !reminderGiven) {
        reminderGiven = true;
        if (suggestMoves()) {
            return;
        }
    }
    // The top card is pushed and drawn before the stock count drops.
    pushCard(table.upturned, topSlot(stock).card);
    drawSlot(topSlot(table.upturned));
    --stock.count;
    // Once the last card leaves, slot 0 is redrawn so the emptied stock place is repainted.
    if (stock.count == 0) {
        drawSlot(stock.slots[0]);
    }
    recordMove(stock, table.upturned);
    updateCardsStatus();
    reminderGiven = false;
}

void TableWindow::upturnedClick(platform::Point press) {
    Pile& upturned = table.upturned;
    // A second press on the selected upturned card only cancels the selection.
    if (table.selection == UpturnedSelected) {
        clearSelection(true);
        return;
    }
    if (upturned.count == 0) {
        platform::messageBeep(0);
        return;
    }
    // With a waste top selected, the press moves the selection to the upturned card and starts no
    // drag.
    if (table.selection == WasteTopSelected) {
        clearSelection(true);
        selectPile(upturned, UpturnedSelected);
        return;
    }
    selectPile(upturned, UpturnedSelected);
    // Drags start only from real pointer presses; presses flagged by pressFromKeyboard_ only
    // select.
    if (settings().dragCards && !pressFromKeyboard_) {
        beginDrag(press);
    }
}

void TableWindow::wasteClick(int w, platform::Point press) {
    Pile& waste = table.wastePile(w);
    switch (table.selection) {
    // With the upturned card selected, any waste pile takes it: no rank or count is tested for a
    // waste pile.
    case UpturnedSelected:
        moveUpturnedToWaste(waste);
        return;
    case WasteTopSelected:
        // An empty waste pile cannot take the selection, so the press beeps and the old selection
        // stays.
        if (waste.count == 0) {
            platform::messageBeep(0);
            return;
        }
        clearSelection(true);
        // A press on the selected pile itself only cancels the selection.
        if (&waste != table.selectedPile) {
            selectPile(waste, WasteTopSelected);
        }
        return;
    default:
        // With nothing selected, an empty waste pile has no card to pick up.
        if (waste.count == 0) {
            platform::messageBeep(0);
            return;
        }
        selectPile(waste, WasteTopSelected);
        if (settings().dragCards && !pressFromKeyboard_) {
            beginDrag(press);
        }
        return;
    }
}

void TableWindow::moveUpturnedToWaste(Pile& waste) {
    Pile& upturned = table.upturned;
    clearSelection(false);
    pushCard(waste, topSlot(upturned).card);
    drawSlot(topSlot(waste));
    // The upturned pile held one card, so after the count drops slot 0 is redrawn to show its
    // place empty.
    --upturned.count;
    drawSlot(upturned.slots[0]);
    recordMove(upturned, waste);
    reminderGiven = false;
}

void TableWindow::foundationClick(int f) {
    // Without a selection a press on a foundation does nothing, not even a beep.
    if (table.selection == NothingSelected) {
        return;
    }
    // Fullness is tested before the rank, since nextNeeded means nothing on a full foundation.
    if (isFull(table, f)) {
        refuseMove("This pile is full!");
        return;
    }
    Pile& source = *table.selectedPile;
    const std::uint8_t need = nextNeeded(table, f);
    // Foundation 2 topped by a 7 needs 9; a selected Jack is refused with "Next card on this pile
    // is a 9".
    if (topSlot(source).rank != need) {
        refuseMove("Next card on this pile is a" + cardWords(need));
        return;
    }
    Pile& foundation = table.foundation(f);
    clearSelection(false);
    pushCard(foundation, topSlot(source).card);
    drawSlot(topSlot(foundation));
    // A card below the source's first place leaves a gap the slot drawn next cannot cover.
    const CardSlot& oldSlot = topSlot(source);
    if (oldSlot.x != source.x || oldSlot.y != source.y) {
        eraseCard(oldSlot);
    }
    // After the count drops, the new top is drawn, showing the card that was below.
    --source.count;
    drawSlot(topSlot(source));
    recordMove(source, foundation);
    reminderGiven = false;
}

} // namespace mero
