// The order of a stock: what a shuffle produces and a deal lays down.
#pragma once

#include "game/Card.h"

#include <array>

namespace mero {

inline constexpr int StockSize = 48;

// A stock in a chosen order, bottom to top (the last card is turned first); each of the
// cards 5 … 52 once.
using StockOrder = std::array<Card, StockSize>;

} // namespace mero
