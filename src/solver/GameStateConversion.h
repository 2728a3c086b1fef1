// Between the game's own state and moves and the solver's compact ones, so the window can
// hand the solver the game as it stands and play its answers.
#pragma once

#include "game/GameState.h"
#include "game/Move.h"
#include "solver/Position.h"
#include "solver/SeenPosition.h"

#include <optional>

namespace mero::solver {

// The position of a game: the cards' ranks on every pile in play, the stock in its order. For
// the open solver alone, which may see everything.
Position positionOfGame(const GameState& state);

// What the player sees of a game: the stock's cards without their order. The fair player and
// the chance estimate are handed this.
SeenPosition seenPositionOfGame(const GameState& state);

mero::Move toGameMove(const Move& move);

// Nothing for a pair of piles that is none of the game's moves.
std::optional<Move> fromGameMove(const mero::Move& move);

} // namespace mero::solver
