// Stocks laid in a chosen order, so that a test leads a game where it wants without a window.
#pragma once

#include "game/Card.h"
#include "game/PileId.h"
#include "game/StockOrder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace mero::testing_support {

// The stock order that turns the cards in `turnOrder` first (the first of them on top),
// followed by every other stock card in code order.
inline StockOrder stockTurning(const std::vector<Card>& turnOrder) {
    std::vector<Card> turned = turnOrder;
    for (int card = 5; card <= CardsInDeck; ++card) {
        if (std::find(turned.begin(), turned.end(), card) == turned.end()) {
            turned.push_back(static_cast<Card>(card));
        }
    }
    StockOrder order{};
    for (int i = 0; i < StockSize; ++i) {
        order[static_cast<std::size_t>(StockSize - 1 - i)] = turned[static_cast<std::size_t>(i)];
    }
    return order;
}

// The cards in an order in which each, once turned, goes straight onto the foundation named
// beside it: a stock that wins by turning alone.
struct WinningSequence {
    std::vector<Card> cards;
    std::vector<int> foundations;
};

inline WinningSequence winningSequence() {
    WinningSequence sequence;
    std::array<int, 5> top = {0, 1, 2, 3, 4};
    std::vector<bool> used(CardsInDeck + 1, false);
    for (int round = 0; round < 12; ++round) {
        for (int f = 1; f <= FoundationCount; ++f) {
            const int need = (top[static_cast<std::size_t>(f)] + f - 1) % RanksInSuit + 1;
            for (int block = 0; block < 4; ++block) {
                const int card = block * RanksInSuit + need;
                if (card > 4 && !used[static_cast<std::size_t>(card)]) {
                    used[static_cast<std::size_t>(card)] = true;
                    sequence.cards.push_back(static_cast<Card>(card));
                    sequence.foundations.push_back(f);
                    top[static_cast<std::size_t>(f)] = need;
                    break;
                }
            }
        }
    }
    return sequence;
}

} // namespace mero::testing_support
