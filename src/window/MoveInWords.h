// A move of the game told in words, as the look back at a lost game names it:
// "the Seven of hearts to waste pile 2".
#pragma once

#include "game/GameState.h"
#include "game/Move.h"

#include <string>

namespace mero {

// "the Seven of hearts"; "no card" for NoCard.
std::string cardInWords(Card card);

// The move as made in `before`, the game just before it.
std::string moveInWords(const GameState& before, Move move);

} // namespace mero
