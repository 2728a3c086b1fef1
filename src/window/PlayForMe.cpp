// Play for Me: every 300 ms (timer 5) the window asks the controller for one move for the
// player, the fair player's choice or the next move of a replayed winning line, and makes it,
// until the game ends or the player clicks or presses a key. The game counts as the player's
// own, but a time the program helped to make is never a record.
#include "platform/Application.h"
#include "window/CommandIds.h"
#include "window/TableWindow.h"
#include "window/Timing.h"

namespace mero {

void TableWindow::playForMeCommand() {
    startPlayingForPlayer({});
}

void TableWindow::startPlayingForPlayer(std::vector<Move> line) {
    stopFlashing();
    if (game().gameOver) {
        return;
    }
    if (game().selection) {
        clearSelection(true);
    }
    controller_.startPlayingForMe(std::move(line));
    showPlayingForPlayer();
}

void TableWindow::showPlayingForPlayer() {
    if (!platform::Application::current().setTimer(*this, PlayForMeTimerId, PlayForMePeriodMs)) {
        controller_.stopPlayingForMe();
        reportNoTimer();
        return;
    }
    playForMeShown_ = true;
    checkMenuItem(command::PlayForMe, true);
}

void TableWindow::replayWinningLine(std::vector<Move> line) {
    // The deal is laid when the table is next painted; the line starts from there.
    controller_.replayAtNextDeal(std::move(line));
    if (dealNumber() != 0) {
        playDeal(dealNumber());
    } else {
        newGame();
    }
}

void TableWindow::stopPlayingForPlayer() {
    controller_.stopPlayingForMe();
    if (!playForMeShown_) {
        return;
    }
    playForMeShown_ = false;
    cancelThinking();
    platform::Application::current().killTimer(*this, PlayForMeTimerId);
    checkMenuItem(command::PlayForMe, false);
}

void TableWindow::playForMeStep() {
    if (drag_.dragging || drag_.flyingBack) {
        return;
    }
    const PlayForMeNext step = controller_.playForMeNext(nowMs());
    switch (step.kind) {
    case PlayForMeNext::Kind::Wait:
        break;
    case PlayForMeNext::Kind::Play:
        playMove(step.move);
        break;
    case PlayForMeNext::Kind::Stop:
        stopPlayingForPlayer();
        break;
    }
}

void TableWindow::playMove(Move move) {
    stopFlashing();
    if (game().selection) {
        clearSelection(true);
    }
    if (!clockRunning_) {
        startClock();
    }
    clockWanted_ = true;
    controller_.move(move, Mover::Program);
    if (controller_.isOver()) {
        // The end of the game opens its dialogs; no move may be made behind them.
        stopPlayingForPlayer();
    }
    checkEndOfGame();
}

} // namespace mero
