// A compact game position for the players: ranks only (suits never matter to the rules),
// fixed arrays, cheap to copy.
#pragma once

#include "game/StockOrder.h"
#include "solver/Rules.h"

#include <array>
#include <cstdint>

namespace mero::solver {

struct Move {
    enum class Kind : std::uint8_t {
        Turn,
        UpturnedToFoundation,
        UpturnedToWaste,
        WasteToFoundation
    };
    Kind kind = Kind::Turn;
    std::uint8_t pile =
        0; // waste pile 0 … 5: the target of UpturnedToWaste, the source of WasteToFoundation
    std::uint8_t foundation = 0; // foundation 0 … 3 for the moves to a foundation

    friend bool operator==(const Move&, const Move&) = default;
};

struct Position {
    std::uint8_t wastePiles = 4;
    std::uint8_t stockSize = 0;
    std::uint8_t upturned = 0;                                    // rank, 0 for none
    std::array<std::uint8_t, Foundations> foundation{1, 1, 1, 1}; // cards on each
    std::array<std::uint8_t, MaxWastePiles> pileSize{};
    std::array<std::array<std::uint8_t, StockCards>, MaxWastePiles> pile{};
    std::array<std::uint8_t, StockCards> stock{}; // ranks, bottom to top: the last is turned next

    std::uint8_t pileTop(int p) const { return pileSize[p] == 0 ? 0 : pile[p][pileSize[p] - 1]; }
    std::uint8_t nextNeeded(int f) const { return Sequences.needAfter[f][foundation[f]]; }
    bool fits(int f, std::uint8_t rank) const { return rank != 0 && nextNeeded(f) == rank; }
    bool isWon() const {
        return foundation[0] == FoundationCards && foundation[1] == FoundationCards &&
               foundation[2] == FoundationCards && foundation[3] == FoundationCards;
    }
    int foundationCards() const {
        return foundation[0] + foundation[1] + foundation[2] + foundation[3];
    }
};

// The dealt position of a stock (cards 5 … 52, bottom to top) with 4, 5 or 6 waste piles.
Position dealtPosition(const StockOrder& stock, int wastePiles);

// Lost: the stock is empty and no free card fits a foundation.
bool isLost(const Position& position);
inline bool isOver(const Position& position) {
    return position.isWon() || isLost(position);
}

// Whether the rules allow the move now.
bool isLegal(const Position& position, const Move& move);

// Plays a legal move. Inline: the rollouts make it hundreds of millions of times.
inline void apply(Position& position, const Move& move) {
    switch (move.kind) {
    case Move::Kind::Turn:
        position.upturned = position.stock[--position.stockSize];
        break;
    case Move::Kind::UpturnedToFoundation:
        ++position.foundation[move.foundation];
        position.upturned = 0;
        break;
    case Move::Kind::UpturnedToWaste:
        position.pile[move.pile][position.pileSize[move.pile]++] = position.upturned;
        position.upturned = 0;
        break;
    case Move::Kind::WasteToFoundation:
        ++position.foundation[move.foundation];
        // Places above a pile's top stay zero, so equal piles compare equal.
        position.pile[move.pile][--position.pileSize[move.pile]] = 0;
        break;
    }
}

// How many cards of each rank (1 … 13) are neither on a foundation, nor on a waste pile, nor
// upturned: what a player who cannot see the stock knows of it.
std::array<std::uint8_t, Ranks + 1> unseenRanks(const Position& position);

} // namespace mero::solver
