// The foundations' counting sequences reckoned on their own, as a second opinion for the rules
// (nextNeeded) and the solver's tables: foundation i starts with rank i and counts by i,
// wrapping from King to Ace.
#pragma once

#include "game/Card.h"

#include <cstdint>

namespace mero {

// The rank at position k (1 … 13) of foundation i's sequence.
inline std::uint8_t sequenceRank(int i, int k) {
    return static_cast<std::uint8_t>((k * i - 1) % RanksInSuit + 1);
}

} // namespace mero
