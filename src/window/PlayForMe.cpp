// Play for Me: every 300 ms (timer 5) the window makes one move for the player, the fair
// player's choice or the next move of a replayed winning line, until the game ends or the
// player clicks or presses a key. The game counts as the player's own, but a time the program
// helped to make is never a record.
#include "game/Rules.h"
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
    if (!platform::Application::current().setTimer(*this, PlayForMeTimerId, PlayForMePeriodMs)) {
        reportNoTimer();
        return;
    }
    movesToPlay_ = std::move(line);
    nextMoveToPlay_ = 0;
    playingForPlayer_ = true;
    checkMenuItem(command::PlayForMe, true);
}

void TableWindow::replayWinningLine(std::vector<Move> line) {
    // The deal is laid when the table is next painted; the line starts from there.
    lineToReplay_ = std::move(line);
    if (dealNumber() != 0) {
        playDeal(dealNumber());
    } else {
        newGame();
    }
}

void TableWindow::stopPlayingForPlayer() {
    if (!playingForPlayer_) {
        return;
    }
    playingForPlayer_ = false;
    movesToPlay_.clear();
    nextMoveToPlay_ = 0;
    cancelThinking();
    platform::Application::current().killTimer(*this, PlayForMeTimerId);
    checkMenuItem(command::PlayForMe, false);
}

void TableWindow::playForMeStep() {
    if (!playingForPlayer_ || thinking() || drag_.dragging || drag_.flyingBack) {
        return;
    }
    if (game().gameOver) {
        stopPlayingForPlayer();
        return;
    }
    if (!movesToPlay_.empty()) {
        if (nextMoveToPlay_ >= movesToPlay_.size()) {
            stopPlayingForPlayer();
            return;
        }
        playMove(movesToPlay_[nextMoveToPlay_++]);
        return;
    }
    thinkOfFairMove([this](Move move) {
        if (playingForPlayer_) {
            playMove(move);
        }
    });
}

void TableWindow::playMove(Move move) {
    if (!check(game(), move).allowed()) {
        // Nothing the player did can make a line the solver found illegal; stop rather than
        // play on from a position it did not expect.
        stopPlayingForPlayer();
        return;
    }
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
