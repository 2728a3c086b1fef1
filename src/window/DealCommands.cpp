// The window's side of a deal, New Game and the difficulty commands.
#include "window/CommandIds.h"
#include "window/TableWindow.h"
#include "window/Timing.h"

namespace mero {

void TableWindow::dealGame() {
    controller_.deal(wastePileCount());
}

void TableWindow::setGame(const GameState& state) {
    cancelThinking();
    stopPlayingForPlayer();
    controller_.lay(state);
}

void TableWindow::newGame() {
    cancelThinking();
    stopPlayingForPlayer();
    if (clockRunning_) {
        stopClock();
    }
    stopFlashing();
    clockWanted_ = false;
    dealPending_ = true;
    invalidate(std::nullopt, true);
}

void TableWindow::chooseDifficulty(std::uint8_t difficulty) {
    // As New Game does: a pair still shown would be inverted again on the new table.
    stopFlashing();
    cancelThinking();
    stopPlayingForPlayer();
    settings().difficulty = difficulty;
    dealPending_ = true;
    applyDifficulty();
}

void TableWindow::applyDifficulty() {
    const std::uint8_t difficulty = settings().difficulty;
    const int checked = difficulty == Intermediate ? command::Intermediate
                        : difficulty == Hard       ? command::Hard
                                                   : command::Easy;
    for (int id : {command::Easy, command::Intermediate, command::Hard}) {
        checkMenuItem(id, id == checked);
    }
    settings().wastePileCount = static_cast<std::uint8_t>(wastePileCountFor(difficulty));
    invalidate(std::nullopt, true);
}

} // namespace mero
