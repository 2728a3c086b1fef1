// The window's side of a deal, New Game and the difficulty commands.
#include "game/DealNumber.h"
#include "window/CommandIds.h"
#include "window/TableWindow.h"
#include "window/Timing.h"

namespace mero {

void TableWindow::dealGame() {
    const int piles = wastePileCount();
    StockOrder order{};
    if (chosenDeal_) {
        dealNumber_ = *chosenDeal_;
        chosenDeal_.reset();
        order = stockForDeal(dealNumber_);
    } else if (stockOrder_) {
        dealNumber_ = 0;
        order = *stockOrder_;
    } else {
        dealNumber_ = random_.dealNumber();
        order = stockForDeal(dealNumber_);
    }
    game_ = dealtState(order, piles);
    dealtGame_ = game_;
    playedMoves_.clear();
    programMoved_ = false;
    allowAnalysis(false);
    layStock(table_, layout_, order);
    dealPiles(table_, layout_, piles);
    resetHintMarkers();
    clearUndo();
    elapsed_ = 0;
    // No blank after the colon here: the first tick writes the usual form.
    if (timeStatus_ != nullptr) {
        timeStatus_->setText("Time:0");
    }
    nextBackChange_ = FirstBackChangeSeconds;
    reminderGiven_ = false;
    if (lineToReplay_) {
        std::vector<Move> line = std::move(*lineToReplay_);
        lineToReplay_.reset();
        startPlayingForPlayer(std::move(line));
    }
}

void TableWindow::setGame(const GameState& state) {
    cancelThinking();
    stopPlayingForPlayer();
    game_ = state;
    // A position laid by hand has no deal to look back on.
    dealtGame_.reset();
    playedMoves_.clear();
    programMoved_ = false;
    allowAnalysis(false);
    const auto lay = [](Pile& view, const CardPile& cards) {
        initPile(view, view.x, view.y, view.dx, view.dy);
        for (int k = 0; k < cards.count; ++k) {
            pushCard(view, cards.cards[static_cast<std::size_t>(k)]);
        }
    };
    lay(table_.stock, state.stock());
    lay(table_.upturned, state.upturned());
    for (int w = 1; w <= wastePilesInPlay(state.wastePileCount); ++w) {
        lay(table_.wastePile(w), state.wastePile(w));
    }
    for (int f = 1; f <= FoundationCount; ++f) {
        lay(table_.foundation(f), state.foundation(f));
    }
    table_.selection = selectionKindOf(state.selection);
    table_.gameOver = state.gameOver;
    enableMenuItem(command::Undo, !state.undoLog.empty());
}

void TableWindow::newGame() {
    cancelThinking();
    stopPlayingForPlayer();
    if (clockRunning_) {
        stopClock();
    }
    stopFlashing();
    clockWanted_ = false;
    table_.dealPending = true;
    invalidate(std::nullopt, true);
}

void TableWindow::chooseDifficulty(std::uint8_t difficulty) {
    // As New Game does: a pair still shown would be inverted again on the new table.
    stopFlashing();
    cancelThinking();
    stopPlayingForPlayer();
    settings().difficulty = difficulty;
    table_.dealPending = true;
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
