// The game's shuffle of the stock.
#pragma once

#include "game/RandomSource.h"
#include "game/StockOrder.h"

namespace mero {

// The cards 5 … 52 in random order, bottom to top: values 1 … 48 are drawn until every one
// is taken; the Ace to Four of spades never enter the stock.
StockOrder shuffledStock(RandomSource& random);

} // namespace mero
