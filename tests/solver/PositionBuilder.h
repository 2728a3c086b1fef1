// Positions for the solver tests, set up in a line or two.
#pragma once

#include "solver/BasePolicy.h"
#include "solver/Choices.h"
#include "solver/Position.h"

#include <initializer_list>
#include <vector>

namespace mero::solver::testing_support {

// Foundation counts, waste piles (ranks bottom to top) and a stock (ranks bottom to top);
// the caller keeps the cards consistent.
inline Position positionOf(std::array<std::uint8_t, Foundations> counts,
                           std::initializer_list<std::initializer_list<int>> piles,
                           std::initializer_list<int> stock, int wastePiles = 4, int upturned = 0) {
    Position position;
    position.wastePiles = static_cast<std::uint8_t>(wastePiles);
    position.foundation = counts;
    position.upturned = static_cast<std::uint8_t>(upturned);
    int p = 0;
    for (const auto& pile : piles) {
        for (int rank : pile) {
            position.pile[p][position.pileSize[p]++] = static_cast<std::uint8_t>(rank);
        }
        ++p;
    }
    for (int rank : stock) {
        position.stock[position.stockSize++] = static_cast<std::uint8_t>(rank);
    }
    return position;
}

// Foundation 4 (stepping by four) still wants 5, 9 and King; the other three are full.
// The Five lies buried under the Nine, the King waits in the stock: no order of the stock
// can help, though the game is not over.
inline Position buriedFivePosition() {
    return positionOf({13, 13, 13, 10}, {{5, 9}}, {13});
}

// The same cards with the Five on top: won by playing on.
inline Position freeFivePosition() {
    return positionOf({13, 13, 13, 10}, {{9, 5}}, {13});
}

// Plays the position to its end with the tightest-fit policy, as a player who loses most deals
// would; every move made, forced ones too, in order.
inline std::vector<Move> playOnByBasePolicy(Position& position) {
    std::vector<Move> played;
    Choices choices;
    while (advanceToChoice(position, &played)) {
        listChoices(position, choices);
        const Move move = choices.moves[basePolicyChoice(position, choices)];
        apply(position, move);
        played.push_back(move);
    }
    return played;
}

} // namespace mero::solver::testing_support
