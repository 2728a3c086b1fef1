// The rules on the compact position.
#include "solver/Position.h"

namespace mero::solver {

// Each stock card number maps to a rank by (card − 1) % Ranks + 1; with 13 ranks, card 14 becomes
// rank 1 and card 26 rank 13. Piles, the upturned card and the foundations keep their defaults.
Position dealtPosition(const StockOrder& stock, int wastePiles) {
    Position position;
    position.wastePiles = static_cast<std::uint8_t>(wastePiles);
    position.stockSize = StockCards;
    for (int i = 0; i < StockCards; ++i) {
        position.stock[i] = static_cast<std::uint8_t>((stock[i] - 1) % Ranks + 1);
    }
    return position;
}

// A stock with cards left is never lost, since a turn is still possible. Otherwise, neither the
// upturned card nor any pile top may fit any foundation; fits rejects rank 0, so empty piles and a
// missing upturned card never count.
bool isLost(const Position& position) {
    if (position.stockSize != 0 || position.isWon()) {
        return false;
    }
    for (int f = 0; f < Foundations; ++f) {
        if (position.fits(f, position.upturned)) {
            return false;
        }
        for (int p = 0; p < position.wastePiles; ++p) {
            if (position.fits(f, position.pileTop(p))) {
                return false;
            }
        }
    }
    return true;
}

bool isLegal(const Position& position, const Move& move) {
    switch (move.kind) {
    case Move::Kind::Turn:
        // A turn is allowed only while no upturned card is waiting and the stock is not empty.
        return position.upturned == 0 && position.stockSize != 0;
    case Move::Kind::UpturnedToFoundation:
        return move.foundation < Foundations && position.fits(move.foundation, position.upturned);
    case Move::Kind::UpturnedToWaste:
        return position.upturned != 0 && move.pile < position.wastePiles;
    case Move::Kind::WasteToFoundation:
        return move.pile < position.wastePiles && move.foundation < Foundations &&
               position.fits(move.foundation, position.pileTop(move.pile));
    }
    return false;
}

// Starts from each rank's copies in the stock and subtracts every card seen. A foundation holding
// n cards has received needAfter[f][1] … needAfter[f][n−1] beyond its first card, so k runs from 2
// to n.
std::array<std::uint8_t, Ranks + 1> unseenRanks(const Position& position) {
    std::array<int, Ranks + 1> count{};
    for (int rank = 1; rank <= Ranks; ++rank) {
        count[rank] = copiesInStock(rank);
    }
    for (int f = 0; f < Foundations; ++f) {
        for (int k = 2; k <= position.foundation[f]; ++k) {
            --count[Sequences.needAfter[f][k - 1]];
        }
    }
    for (int p = 0; p < position.wastePiles; ++p) {
        for (int i = 0; i < position.pileSize[p]; ++i) {
            --count[position.pile[p][i]];
        }
    }
    if (position.upturned != 0) {
        --count[position.upturned];
    }
    std::array<std::uint8_t, Ranks + 1> unseen{};
    for (int rank = 1; rank <= Ranks; ++rank) {
        // A count driven below zero is clamped to 0 instead of wrapping around in the uint8_t.
        unseen[rank] = static_cast<std::uint8_t>(count[rank] < 0 ? 0 : count[rank]);
    }
    return unseen;
}

} // namespace mero::solver
