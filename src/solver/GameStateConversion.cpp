// Converting game states and moves.
#include "solver/GameStateConversion.h"

#include "game/Rules.h"

namespace mero::solver {

// Game piles are numbered from 1 and the solver's from 0, so foundation f+1 and waste pile p+1
// land at index f and p. Only the piles in play are copied; the rest keep their zero sizes and
// empty arrays, and every card is reduced to its rank.
Position positionOfGame(const GameState& state) {
    Position position;
    position.wastePiles = static_cast<std::uint8_t>(wastePilesInPlay(state.wastePileCount));
    for (int f = 0; f < Foundations; ++f) {
        position.foundation[f] = state.foundation(f + 1).count;
    }
    for (int p = 0; p < position.wastePiles; ++p) {
        const CardPile& pile = state.wastePile(p + 1);
        position.pileSize[p] = pile.count;
        for (int i = 0; i < pile.count; ++i) {
            position.pile[p][i] = rankOfCard(pile.cards[i]);
        }
    }
    // An empty upturned pile becomes rank 0, the position's mark for no card.
    position.upturned = state.upturned().empty() ? 0 : rankOfCard(state.upturned().top());
    position.stockSize = state.stock().count;
    for (int i = 0; i < state.stock().count; ++i) {
        position.stock[i] = rankOfCard(state.stock().cards[i]);
    }
    return position;
}

SeenPosition seenPositionOfGame(const GameState& state) {
    return forgetStockOrder(positionOfGame(state));
}

mero::Move toGameMove(const Move& move) {
    switch (move.kind) {
    case Move::Kind::Turn:
        return mero::Move::turnStock();
    case Move::Kind::UpturnedToWaste:
        return mero::Move::upturnedToWaste(move.pile + 1);
    case Move::Kind::UpturnedToFoundation:
        return mero::Move::toFoundation(PileId::Upturned, move.foundation + 1);
    case Move::Kind::WasteToFoundation:
        // The waste-to-foundation case is built after the switch, so a kind value outside the four
        // listed also ends up as a waste-to-foundation move.
        break;
    }
    return mero::Move::toFoundation(wastePileId(move.pile + 1), move.foundation + 1);
}

// The tests run in order: the stock turn, then the upturned card to a waste pile, then moves to a
// foundation from the upturned card or from a waste pile. Any other pair of piles gives nothing.
// Pile and foundation numbers drop by one to become the solver's indices.
std::optional<Move> fromGameMove(const mero::Move& move) {
    if (move == mero::Move::turnStock()) {
        return Move{Move::Kind::Turn, 0, 0};
    }
    if (move.from == PileId::Upturned && isWastePile(move.to)) {
        return Move{Move::Kind::UpturnedToWaste, static_cast<std::uint8_t>(numberOf(move.to) - 1),
                    0};
    }
    if (!isFoundation(move.to)) {
        return std::nullopt;
    }
    const auto foundation = static_cast<std::uint8_t>(numberOf(move.to) - 1);
    if (move.from == PileId::Upturned) {
        return Move{Move::Kind::UpturnedToFoundation, 0, foundation};
    }
    if (isWastePile(move.from)) {
        return Move{Move::Kind::WasteToFoundation,
                    static_cast<std::uint8_t>(numberOf(move.from) - 1), foundation};
    }
    return std::nullopt;
}

} // namespace mero::solver
