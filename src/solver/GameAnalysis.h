// The look back at a lost game: could the deal have been won, and which move of the player's
// was the last one that still left a win?
#pragma once

#include "solver/OpenSolver.h"

#include <optional>

namespace mero::solver {

struct GameAnalysis {
    enum class Verdict { CouldHaveWon, NeverWinnable, NoAnswer };
    Verdict verdict = Verdict::NoAnswer;
    // For CouldHaveWon: the game was last winnable before the move with this 1-based number,
    // the move `losingMove` of `played`.
    int lastWinnableBeforeMove = 0;
    Move losingMove;
    std::vector<Move> winningLine; // from the deal
};

// `dealt` is the deal with its real stock and `played` the player's moves from it, each legal
// in turn. The time limit is for the whole analysis. Nothing when stopped.
std::optional<GameAnalysis> analyseGame(const Position& dealt, const std::vector<Move>& played,
                                        const OpenSolverSettings& settings,
                                        std::stop_token stop = {});

} // namespace mero::solver
