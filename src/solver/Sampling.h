// What a player who cannot see the stock may do with it: deal the unseen cards in a fresh
// order, and score a choice on such an order.
#pragma once

#include "solver/Choices.h"
#include "solver/SeenPosition.h"
#include "solver/SolverRandom.h"

#include <cstdint>

namespace mero::solver {

// The position with the stock's cards in a random order.
Position withSampledStock(const SeenPosition& seen, SolverRandom& random);

// A seed for thinking about this position: the caller's seed mixed with everything a player
// can see, so the same position and seed give the same answer whatever came before.
std::uint64_t positionSeed(const SeenPosition& position, std::uint64_t seed);

// Plays `move` and then finishes the game with `depth` steps of lookahead: at each of the
// next `depth` choices every option is tried, the games are finished with the base policy and
// the best final score counts. `playouts` grows by the number of games played out.
int lookaheadScore(const Position& position, const Move& move, int depth, long& playouts);

} // namespace mero::solver
