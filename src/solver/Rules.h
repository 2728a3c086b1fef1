// The foundations' counting sequences as tables, for players that ask them millions of times.
#pragma once

#include <array>
#include <cstdint>

namespace mero::solver {

inline constexpr int Foundations = 4;
inline constexpr int FoundationCards = 13;
inline constexpr int Ranks = 13;
inline constexpr int MaxWastePiles = 6;
inline constexpr int StockCards = 48;
// The number of cards of each rank in the stock: the Ace to Four of spades start the
// foundations.
inline constexpr int copiesInStock(int rank) {
    return rank <= 4 ? 3 : 4;
}

struct SequenceTables {
    // needAfter[f][count]: the rank foundation f (0 … 3, stepping f + 1) needs when it holds
    // `count` cards; 0 once it is full.
    std::array<std::array<std::uint8_t, FoundationCards + 1>, Foundations> needAfter{};
    // place[f][rank]: the 1-based position of `rank` in foundation f's sequence.
    std::array<std::array<std::uint8_t, Ranks + 1>, Foundations> place{};
};

constexpr SequenceTables makeSequenceTables() {
    SequenceTables tables{};
    for (int f = 0; f < Foundations; ++f) {
        for (int k = 1; k <= FoundationCards; ++k) {
            const int rank = (k * (f + 1) - 1) % Ranks + 1;
            tables.place[f][rank] = static_cast<std::uint8_t>(k);
            if (k >= 2) {
                tables.needAfter[f][k - 1] = static_cast<std::uint8_t>(rank);
            }
        }
        tables.needAfter[f][FoundationCards] = 0;
    }
    return tables;
}

inline constexpr SequenceTables Sequences = makeSequenceTables();

} // namespace mero::solver
