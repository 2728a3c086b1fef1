// The window's side of a deal, New Game and the difficulty commands.
#include "game/DealNumber.h"
#include "window/CommandIds.h"
#include "window/TableWindow.h"
#include "window/Timing.h"

namespace mero {

void TableWindow::dealGame() {
    const int piles = wastePileCount();
    if (chosenDeal_) {
        dealNumber_ = *chosenDeal_;
        chosenDeal_.reset();
        layStock(table, layout_, stockForDeal(dealNumber_));
    } else if (stockOrder_) {
        dealNumber_ = 0;
        layStock(table, layout_, *stockOrder_);
    } else {
        dealNumber_ = random_.dealNumber();
        layStock(table, layout_, stockForDeal(dealNumber_));
    }
    dealPiles(table, layout_, piles);
    resetHintMarkers();
    clearUndo();
    undoLog.emplace();
    elapsed = 0;
    // No blank after the colon here: the first tick writes the usual form.
    if (timeStatus != nullptr) {
        timeStatus->setText("Time:0");
    }
    nextBackChange = FirstBackChangeSeconds;
    reminderGiven = false;
}

void TableWindow::newGame() {
    if (clockRunning) {
        stopClock();
    }
    stopFlashing();
    clockWanted = false;
    table.dealPending = true;
    invalidate(std::nullopt, true);
}

void TableWindow::chooseDifficulty(std::uint8_t difficulty) {
    // As New Game does: a pair still shown would be inverted again on the new table.
    stopFlashing();
    settings().difficulty = difficulty;
    table.dealPending = true;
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
