// The state a new game starts from.
#include "game/GameState.h"

namespace mero {

GameState dealtState(const StockOrder& order, int wastePileCount) {
    GameState state;
    // The count is clamped to 0 … 6, so a state never names a waste pile past the sixth.
    state.wastePileCount = static_cast<std::uint8_t>(wastePilesInPlay(wastePileCount));
    CardPile& stock = state.pile(PileId::Stock);
    for (Card card : order) {
        stock.push(card);
    }
    for (int f = 1; f <= FoundationCount; ++f) {
        // Codes 1 … 4 are the spade Ace to 4, so foundation f starts on rank f, as the counting
        // rule needs.
        state.pile(foundationId(f)).push(static_cast<Card>(f));
    }
    return state;
}

} // namespace mero
