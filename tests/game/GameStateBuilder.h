// Game states for the rule tests, set up in a line or two.
#pragma once

#include "game/GameState.h"

#include <initializer_list>

namespace mero::testing_support {

// A card of the given rank as a heart, so that it differs from the dealt spades.
inline Card heartOfRank(int rank) {
    return static_cast<Card>(RanksInSuit + rank);
}

// The dealt foundations and nothing else, n waste piles in play.
inline GameState emptyTable(int wastePileCount = 6) {
    GameState state;
    state.wastePileCount = static_cast<std::uint8_t>(wastePileCount);
    for (int f = 1; f <= FoundationCount; ++f) {
        state.pile(foundationId(f)).push(static_cast<Card>(f));
    }
    return state;
}

// Lays hearts of these ranks onto the pile, bottom up.
inline void layRanks(GameState& state, PileId id, std::initializer_list<int> ranks) {
    for (int rank : ranks) {
        state.pile(id).push(heartOfRank(rank));
    }
}

// Foundation f holding the first `cards` cards of its sequence.
inline void fillFoundationTo(GameState& state, int f, int cards) {
    CardPile& foundation = state.pile(foundationId(f));
    foundation = CardPile{};
    int rank = f;
    for (int k = 1; k <= cards; ++k) {
        foundation.push(k == 1 ? static_cast<Card>(rank) : static_cast<Card>(2 * 13 + rank));
        rank = rank + f > 13 ? rank + f - 13 : rank + f;
    }
}

// The stock 5 … 52 in card order, the 52 turned first.
inline StockOrder orderedStock() {
    StockOrder order{};
    for (int i = 0; i < StockSize; ++i) {
        order[static_cast<std::size_t>(i)] = static_cast<Card>(i + 5);
    }
    return order;
}

} // namespace mero::testing_support
