// The end-of-game tests of the table.
#include "game/EndOfGame.h"

#include "game/FoundationRule.h"

namespace mero {
namespace {

// An empty pile never fits; the count is tested before topSlot is read.
bool topFits(const Pile& pile, std::uint8_t needed) {
    return pile.count >= 1 && topSlot(pile).rank == needed;
}

} // namespace

std::uint16_t cardsLeft(const Table& table, int wastePileCount) {
    int total = table.upturned.count + table.stock.count;
    // Only waste piles in play are counted; wastePilesInPlay clamps the count to 0 … 6.
    for (int j = 1; j <= wastePilesInPlay(wastePileCount); ++j) {
        total += table.wastePile(j).count;
    }
    return static_cast<std::uint16_t>(total);
}

bool isTableWon(const Table& table) {
    for (int i = 1; i <= FoundationCount; ++i) {
        // A single foundation short of 13 cards means the game is not won.
        if (table.foundation(i).count < FullFoundation) {
            return false;
        }
    }
    return true;
}

bool isTableLost(const Table& table, int wastePileCount) {
    // While the stock holds cards a turn is still possible, so the game cannot be lost.
    if (table.stock.count != 0) {
        return false;
    }
    const int n = wastePilesInPlay(wastePileCount);
    for (int i = 1; i <= FoundationCount; ++i) {
        // Full foundations are skipped, since nextNeeded has no meaning on them.
        if (isFull(table, i)) {
            continue;
        }
        const std::uint8_t needed = nextNeeded(table, i);
        if (topFits(table.upturned, needed)) {
            return false;
        }
        for (int j = 1; j <= n; ++j) {
            if (topFits(table.wastePile(j), needed)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace mero
