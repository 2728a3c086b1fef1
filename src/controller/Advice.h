// What the thinking job found, handed to whoever shows it: the controller decides, the window
// turns it into a flash, a message or a dialog.
#pragma once

#include "game/GameState.h"
#include "game/Move.h"
#include "solver/ChanceEstimate.h"

#include <cstdint>
#include <vector>

namespace mero {

struct GameAnalysisAdvice {
    enum class Verdict : std::uint8_t { CouldHaveWon, NeverWinnable, NoAnswer };
    Verdict verdict = Verdict::NoAnswer;
    // For CouldHaveWon: the game was last winnable before the move with this 1-based number,
    // `losingMove`, made in `beforeLosingMove`; `winningLine` wins the deal from its start.
    int lastWinnableBeforeMove = 0;
    GameState beforeLosingMove;
    Move losingMove{};
    std::vector<Move> winningLine;
};

struct Advice {
    enum class Kind : std::uint8_t {
        // The work had nothing to say (it was stopped, or found no move).
        Nothing,
        // Best Move: flash `move`.
        BestMove,
        // Play for Me: make `move` for the player.
        PlayForMe,
        // Play for Me cannot go on: its move is none the game allows.
        PlayForMeStopped,
        // Chances: `chance` from the game as it stands.
        Chances,
        // Analyse Game: `analysis` of the lost game.
        Analysis,
    };

    Kind kind = Kind::Nothing;
    Move move{};
    solver::ChanceEstimate chance{};
    GameAnalysisAdvice analysis{};
};

} // namespace mero
