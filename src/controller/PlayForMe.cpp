// Play for Me: one move a step, the next of a replayed winning line or the fair player's
// choice, until the game or the line ends. Its moves are the program's: a time it helped to
// make is never a record.
#include "controller/GameController.h"
#include "game/Rules.h"

namespace mero {

void GameController::startPlayingForMe(std::vector<Move> line) {
    line_ = std::move(line);
    nextInLine_ = 0;
    playingForMe_ = true;
}

void GameController::stopPlayingForMe() {
    if (!playingForMe_) {
        return;
    }
    playingForMe_ = false;
    line_.clear();
    nextInLine_ = 0;
    thinking_.cancel();
}

PlayForMeNext GameController::playForMeNext(std::int64_t nowMs) {
    if (!playingForMe_ || thinking_.busy()) {
        return {};
    }
    if (state_.gameOver) {
        stopPlayingForMe();
        return {.kind = PlayForMeNext::Kind::Stop};
    }
    if (line_.empty()) {
        thinkOfFairMove(Advice::Kind::PlayForMe, nowMs);
        return {};
    }
    if (nextInLine_ >= line_.size() || !check(state_, line_[nextInLine_]).allowed()) {
        // A line the solver found cannot turn illegal by anything the player did; stop rather
        // than play on from a position it did not expect.
        stopPlayingForMe();
        return {.kind = PlayForMeNext::Kind::Stop};
    }
    return {.kind = PlayForMeNext::Kind::Play, .move = line_[nextInLine_++]};
}

} // namespace mero
