// What a player who cannot see the stock knows of a position: everything on the table, and of
// the stock only how many cards of each rank it holds. The fair player and the chance estimate
// take nothing else, so no path through them can read the stock's order; forgetStockOrder is
// the one place that drops it.
#pragma once

#include "solver/Position.h"

#include <array>
#include <cstdint>

namespace mero::solver {

struct SeenPosition {
    std::uint8_t wastePiles = 4;
    std::uint8_t upturned = 0;
    std::array<std::uint8_t, Foundations> foundation{1, 1, 1, 1};
    std::array<std::uint8_t, MaxWastePiles> pileSize{};
    std::array<std::array<std::uint8_t, StockCards>, MaxWastePiles> pile{};
    std::array<std::uint8_t, Ranks + 1> stockRanks{}; // cards of each rank 1 … 13 in the stock

    int stockSize() const;
    friend bool operator==(const SeenPosition&, const SeenPosition&) = default;
};

SeenPosition forgetStockOrder(const Position& position);

// The position with the stock's cards laid in rising order of rank: an order, never the one
// the game holds. For the rules that do not look at the stock's order, and for shuffling.
Position withStockInRankOrder(const SeenPosition& seen);

} // namespace mero::solver
