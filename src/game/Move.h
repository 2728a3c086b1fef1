// A move of one card from one pile to another. A game knows only three kinds: turning the
// stock (stock to upturned), the upturned card to a waste pile, and the upturned card or a
// waste pile's top to a foundation.
#pragma once

#include "game/PileId.h"

namespace mero {

struct Move {
    PileId from = PileId::Stock;
    PileId to = PileId::Upturned;

    static constexpr Move turnStock() { return {PileId::Stock, PileId::Upturned}; }
    // Waste pile i, 1 … 6.
    static constexpr Move upturnedToWaste(int i) { return {PileId::Upturned, wastePileId(i)}; }
    // Foundation i, 1 … 4.
    static constexpr Move toFoundation(PileId source, int i) { return {source, foundationId(i)}; }

    friend constexpr bool operator==(Move, Move) = default;
};

} // namespace mero
