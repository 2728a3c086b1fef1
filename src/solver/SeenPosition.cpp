// Dropping the stock's order, and laying the stock out again in a known one.
#include "solver/SeenPosition.h"

namespace mero::solver {

// The sum of the per-rank counts; forgetStockOrder never counts into index 0.
int SeenPosition::stockSize() const {
    int size = 0;
    for (const std::uint8_t count : stockRanks) {
        size += count;
    }
    return size;
}

SeenPosition forgetStockOrder(const Position& position) {
    SeenPosition seen;
    seen.wastePiles = position.wastePiles;
    seen.upturned = position.upturned;
    seen.foundation = position.foundation;
    seen.pileSize = position.pileSize;
    seen.pile = position.pile;
    for (int i = 0; i < position.stockSize; ++i) {
        const std::uint8_t rank = position.stock[i];
        // Ranks outside 1 … 13 are skipped, so they count neither in stockRanks nor in
        // stockSize().
        if (rank >= 1 && rank <= Ranks) {
            ++seen.stockRanks[rank];
        }
    }
    return seen;
}

// A round trip through forgetStockOrder keeps the table and sorts the stock: a stock of 5, 1, 5
// comes back as 1, 5, 5.
Position withStockInRankOrder(const SeenPosition& seen) {
    Position position;
    position.wastePiles = seen.wastePiles;
    position.upturned = seen.upturned;
    position.foundation = seen.foundation;
    position.pileSize = seen.pileSize;
    position.pile = seen.pile;
    int size = 0;
    for (int rank = 1; rank <= Ranks; ++rank) {
        // At most StockCards cards are laid. If the counts add up to more, only the lowest ranks
        // fill the stock, and stockSize then falls short of seen.stockSize().
        for (int copy = 0; copy < seen.stockRanks[rank] && size < StockCards; ++copy) {
            position.stock[size++] = static_cast<std::uint8_t>(rank);
        }
    }
    position.stockSize = static_cast<std::uint8_t>(size);
    return position;
}

} // namespace mero::solver
