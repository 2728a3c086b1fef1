// The window's side of every change the controller tells: the piles a move touched drawn in
// the order the player sees them, the menus and status fields that follow, the end of a game
// counted and announced.
#include "platform/Application.h"
#include "platform/windows/MessageBox.h"
#include "records/NumberPicture.h"
#include "records/Statistics.h"
#include "window/CommandIds.h"
#include "window/HitTest.h"
#include "window/TableWindow.h"
#include "window/Timing.h"

namespace mero {

void TableWindow::onGameChange(const GameChange& change) {
    switch (change.kind) {
    case GameChange::Kind::Dealt:
        showDeal();
        break;
    case GameChange::Kind::Laid:
        allowAnalysis(false);
        enableMenuItem(command::Undo, !game().undoLog.empty());
        break;
    case GameChange::Kind::Moved:
        showMove(change.move);
        break;
    case GameChange::Kind::Undone:
        showUndone(change.move);
        break;
    case GameChange::Kind::Ended:
        announceEnd(change);
        break;
    case GameChange::Kind::Ticked:
        showSecond(change.seconds);
        break;
    case GameChange::Kind::ThinkingStarted:
        lookForAdvice();
        break;
    }
}

void TableWindow::showMove(Move move) {
    const Pile source = pileOf(move.from);
    const Pile target = pileOf(move.to);
    if (drag_.dragging) {
        // The dragged image is the card: it snaps onto its new slot, over what it covers.
        moveDragImage(topSlot(target).x, topSlot(target).y);
    } else {
        keyboardSelection_ = false;
        drawSlot(topSlot(target));
        if (move.from == PileId::Stock) {
            // The back stays while the stock holds a card.
            if (source.count == 0) {
                drawSlot(source.slots[0]);
            }
        } else {
            // A card below the source's first place leaves a gap the slot drawn next cannot
            // cover.
            const CardSlot oldSlot = slotAbove(source);
            if (oldSlot.x != source.x || oldSlot.y != source.y) {
                eraseCard(oldSlot);
            }
            drawSlot(topSlot(source));
        }
    }
    cancelThinking();
    enableMenuItem(command::Undo, true);
    if (move.from == PileId::Stock) {
        updateCardsStatus();
    }
    reminderGiven_ = false;
}

void TableWindow::showUndone(Move move) {
    const Pile from = pileOf(move.from);
    const Pile to = pileOf(move.to);
    if (move.from == PileId::Stock) {
        drawNamedImage(backName_, topSlot(from).x, topSlot(from).y);
        updateCardsStatus();
    } else {
        drawSlot(topSlot(from));
    }
    eraseCard(slotAbove(to));
    drawSlot(topSlot(to));
    if (game().undoLog.empty()) {
        enableMenuItem(command::Undo, false);
    }
    refreshHintMarkers();
}

void TableWindow::showDeal() {
    allowAnalysis(false);
    placePiles(places_, layout_, game().wastePileCount);
    resetHintMarkers();
    clearUndo();
    // No blank after the colon here: the first tick writes the usual form.
    if (timeStatus_ != nullptr) {
        timeStatus_->setText("Time:0");
    }
    nextBackChange_ = FirstBackChangeSeconds;
    reminderGiven_ = false;
    if (controller_.playingForMe()) {
        // A winning line replayed from its deal.
        stopFlashing();
        showPlayingForPlayer();
    }
}

void TableWindow::announceEnd(const GameChange& change) {
    recordGameResult(currentLevelStats(records()), change.won, change.won ? 0 : change.cardsLeft);
    stopClock();
    stopFlashing();
    clockWanted_ = false;
    if (change.won) {
        startWinAnimation();
        if (!controller_.programMoved() && isRecordTime(currentLevelStats(records_), elapsed())) {
            askRecordHolder(elapsed());
        } else {
            platform::messageBeep(0);
            platform::messageBox(this, "You won!", "Congratulations!",
                                 platform::MB_ICONEXCLAMATION | platform::MB_OK);
        }
        clearUndo();
        showRecordsDialog();
        drawGameOver();
        stopWinAnimation();
        return;
    }
    const std::string text = "You lost, " + std::to_string(change.cardsLeft) + " cards left";
    platform::messageBeep(0);
    platform::messageBox(this, text, "Sorry", platform::MB_ICONSTOP | platform::MB_OK);
    clearUndo();
    drawGameOver();
    allowAnalysis(controller_.dealtGame().has_value());
}

void TableWindow::showSecond(std::int32_t seconds) {
    const std::string digits =
        seconds > 999 ? formatNumber(seconds, ClockPicture) : std::to_string(seconds);
    if (timeStatus_ != nullptr) {
        timeStatus_->setText("Time: " + digits);
    }
    if (seconds >= nextBackChange_) {
        changeBack();
    }
}

} // namespace mero
