// The foundations' counting rule.
#include "game/FoundationRule.h"

namespace mero {

std::uint8_t nextNeeded(const Table& table, int i) {
    // One subtraction is enough: the top rank is at most 13 and the step at most 4.
    auto rank = static_cast<std::uint8_t>(topSlot(table.foundation(i)).rank + i);
    if (rank > RanksInSuit) {
        rank = static_cast<std::uint8_t>(rank - RanksInSuit);
    }
    return rank;
}

bool isFull(const Table& table, int i) {
    return table.foundation(i).count >= FullFoundation;
}

bool fitsFoundation(const Table& table, int i, std::uint8_t rank) {
    return !isFull(table, i) && rank == nextNeeded(table, i);
}

} // namespace mero
