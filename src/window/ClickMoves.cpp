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
    // Presses are ignored once the game is over and while a card is dragged or flies back.
    if (game().gameOver || drag_.dragging || drag_.flyingBack) {
        return;
    }
    stopFlashing();
    // The first press of a game starts the clock.
    if (!clockRunning_) {
        startClock();
    }
    clockWanted_ = true;

    const platform::Rect probe = pointProbe(p);
    // The areas are tried in this order, and only the first one hit acts.
    if (hitStock(probe)) {
        const Verdict verdict = check(game(), Move::turnStock());
        // Only a waiting upturned card is explained in words; any other refusal reaches
        // stockClick, which beeps.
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
    // The end of the game is checked after every press that got this far, refused or not.
    checkEndOfGame();
}

void TableWindow::stockClick() {
    if (game().selection) {
        clearSelection(true);
    }
    if (!check(game(), Move::turnStock()).allowed()) {
        platform::messageBeep(0);
        return;
    }
    // With automatic reminders on, the first allowed turn shows suggestions instead of turning
    // when suggestMoves returns true. reminderGiven_ keeps this from happening again while it
    // stays set.
    if (settings().autoReminders && !reminderGiven_) {
        reminderGiven_ = true;
        if (suggestMoves()) {
            return;
        }
    }
    controller_.move(Move::turnStock());
}

void TableWindow::upturnedClick(platform::Point press) {
    // A second press on the selected upturned card cancels the selection.
    if (game().selection == PileId::Upturned) {
        clearSelection(true);
        return;
    }
    if (game().upturned().empty()) {
        platform::messageBeep(0);
        return;
    }
    // With another pile selected, the selection moves to the upturned card without starting a
    // drag.
    if (game().selection) {
        clearSelection(true);
        selectPile(PileId::Upturned);
        return;
    }
    selectPile(PileId::Upturned);
    // A drag begins only on a mouse press with the drag setting on.
    if (settings().dragCards && !pressFromKeyboard_) {
        beginDrag(press);
    }
}

void TableWindow::wasteClick(int w, platform::Point press) {
    const PileId waste = wastePileId(w);
    // With the upturned card selected, a press on a waste pile is a move, even when that pile is
    // empty.
    if (game().selection == PileId::Upturned) {
        moveUpturnedToWaste(w);
        return;
    }
    if (game().pile(waste).empty()) {
        platform::messageBeep(0);
        return;
    }
    if (game().selection) {
        const PileId selected = *game().selection;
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
    if (!controller_.move(Move::upturnedToWaste(w)).allowed()) {
        platform::messageBeep(0);
    }
}

void TableWindow::foundationClick(int f) {
    // A foundation press does nothing unless a pile is selected.
    if (!game().selection) {
        return;
    }
    const Verdict verdict = controller_.move(Move::toFoundation(*game().selection, f));
    if (verdict.allowed()) {
        return;
    }
    // A refusal the game words is shown in a message; one with empty text only beeps.
    if (const std::string text = refusalText(verdict); !text.empty()) {
        refuseMove(text);
    } else {
        platform::messageBeep(0);
    }
}

} // namespace mero
