// Small helpers that set up table positions for the rule tests in a line or two.
#pragma once

#include "game/Table.h"

#include <initializer_list>

namespace mero::testing_support {

// A card of the given rank in the chosen suit block (0 spades … 3 diamonds).
inline Card cardOfRank(int rank, int suitBlock = 0) {
    return static_cast<Card>(suitBlock * 13 + rank);
}

// Lays the ranks onto the pile from the bottom up, as hearts so that suits differ from
// the dealt spades.
inline void pushRanks(Pile& pile, std::initializer_list<int> ranks) {
    for (int rank : ranks) {
        pushCard(pile, cardOfRank(rank, 1));
    }
}

// Foundation i holding the first `cards` cards of its sequence.
inline void fillFoundation(Table& table, int i, int cards) {
    Pile& foundation = table.foundation(i);
    initPile(foundation, 0, 0, 0, 0);
    int rank = i;
    for (int k = 1; k <= cards; ++k) {
        pushCard(foundation, cardOfRank(rank, k == 1 ? 0 : 2));
        rank += i;
        if (rank > 13) {
            rank -= 13;
        }
    }
}

// Every foundation just dealt, every other pile empty, n waste piles in play.
inline void setUpDealtTable(Table& table, int wastePileCount = 6) {
    initPile(table.stock, 15, 269, 0, 0);
    initPile(table.upturned, 15, 161, 0, 0);
    for (int j = 1; j <= wastePileCount; ++j) {
        initPile(table.wastePile(j), 0, 0, 0, 15);
    }
    for (int i = 1; i <= 4; ++i) {
        fillFoundation(table, i, 1);
    }
}

} // namespace mero::testing_support
