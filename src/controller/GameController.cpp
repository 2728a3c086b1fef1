// Making moves, taking them back, dealing and ending games, and counting the seconds. A change
// of the game drops any thinking about the game before it.
#include "controller/GameController.h"

#include "game/DealNumber.h"
#include "game/Rules.h"

#include <limits>

namespace mero {

// Carries out every change to the one game: deals, laid positions, moves, undos, endings and clock
// ticks, each followed by one notice to the listener. Deals, laid positions and undos first drop
// the thinking job and Play for Me; deals and laid positions also save the old waste piles as
// leftovers. A move cancels only the thinking.
GameController::GameController(std::uint32_t seed) : random_(seed) {}

void GameController::notify(const GameChange& change) {
    if (listener_) {
        listener_(change);
    }
}

void GameController::dropAdvice() {
    thinking_.cancel();
    stopPlayingForMe();
}

void GameController::keepLeftovers() {
    for (int w = 1; w <= wastePilesInPlay(state_.wastePileCount); ++w) {
        leftovers_[static_cast<std::size_t>(w - 1)] = state_.pile(wastePileId(w));
    }
}

void GameController::deal(int wastePileCount) {
    StockOrder order{};
    // A chosen deal is used once and then reset; otherwise a set stock order deals as number 0;
    // otherwise the deal is random.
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
    // These must run before state_ is replaced, since keepLeftovers reads the old game's waste
    // piles.
    dropAdvice();
    keepLeftovers();
    state_ = dealtState(order, wastePileCount);
    dealtGame_ = state_;
    playedMoves_.clear();
    programMoved_ = false;
    seconds_ = 0;
    if (lineToReplay_) {
        startPlayingForMe(std::move(*lineToReplay_));
        lineToReplay_.reset();
    }
    notify({.kind = GameChange::Kind::Dealt});
}

void GameController::lay(const GameState& state) {
    dropAdvice();
    keepLeftovers();
    state_ = state;
    dealtGame_.reset();
    playedMoves_.clear();
    programMoved_ = false;
    notify({.kind = GameChange::Kind::Laid});
}

Verdict GameController::move(Move move, Mover mover) {
    const Verdict verdict = check(state_, move);
    if (!verdict.allowed()) {
        return verdict;
    }
    // Play for Me is not stopped here, so its own moves keep it going.
    thinking_.cancel();
    apply(state_, move);
    playedMoves_.push_back(move);
    if (mover == Mover::Program) {
        programMoved_ = true;
    }
    notify({.kind = GameChange::Kind::Moved, .move = move});
    return verdict;
}

bool GameController::undo() {
    if (state_.undoLog.empty()) {
        return false;
    }
    dropAdvice();
    // The move is read before undoing, which takes it off the log.
    const Move move = state_.undoLog.moves[state_.undoLog.count - 1];
    mero::undo(state_);
    // After lay, playedMoves_ is empty while the laid state's undo log may not be.
    if (!playedMoves_.empty()) {
        playedMoves_.pop_back();
    }
    notify({.kind = GameChange::Kind::Undone, .move = move});
    return true;
}

bool GameController::isOver() const {
    // endGame sets gameOver, so a closed game is no longer over and endIfOver notifies only once.
    return !state_.gameOver && (isWon(state_) || isLost(state_));
}

void GameController::endIfOver() {
    if (!isOver()) {
        return;
    }
    const bool won = isWon(state_);
    // The notice goes out before endGame, while the game is still open.
    notify({.kind = GameChange::Kind::Ended, .won = won, .cardsLeft = cardsLeft(state_)});
    endGame(state_);
}

void GameController::tick() {
    seconds_ = seconds_ == std::numeric_limits<std::int32_t>::max() ? 1 : seconds_ + 1;
    notify({.kind = GameChange::Kind::Ticked, .seconds = seconds_});
}

} // namespace mero
