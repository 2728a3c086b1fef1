// The one notice the controller sends: what changed in the game, so that whoever shows the
// game can draw it, count it and announce it.
#pragma once

#include "game/Move.h"

#include <cstdint>

namespace mero {

struct GameChange {
    enum class Kind : std::uint8_t {
        // A new game is dealt: every pile changed, nothing to take back.
        Dealt,
        // A position was laid as the game from now on.
        Laid,
        // `move` was made: its two piles changed.
        Moved,
        // `move` was taken back: its two piles changed back.
        Undone,
        // The game is over: won, or lost with `cardsLeft` cards not on the foundations. The
        // game is closed once the notice has been handled.
        Ended,
        // A second of play passed: the clock shows `seconds`.
        Ticked,
        // The thinking job started: its advice is there to be taken by a later poll.
        ThinkingStarted,
    };

    Kind kind = Kind::Dealt;
    Move move{};
    bool won = false;
    int cardsLeft = 0;
    std::int32_t seconds = 0;
};

} // namespace mero
