// The state of one game as a plain value: the cards of every pile, the selection, whether
// the game is over, and the moves that can be taken back.
#pragma once

#include "game/Card.h"
#include "game/Move.h"
#include "game/PileId.h"
#include "game/StockOrder.h"

#include <array>
#include <cstdint>
#include <optional>

namespace mero {

inline constexpr int FullFoundation = 13;
// Every card goes at most stock → upturned → waste → foundation, and no card leaves a
// foundation, so a game never holds more moves than three for each stock card.
inline constexpr int MaxRecordedMoves = 3 * StockSize;

// Cards bottom to top; places at and above count hold NoCard, so that two piles with the
// same cards compare equal.
struct CardPile {
    std::array<Card, CardsInDeck> cards{};
    std::uint8_t count = 0;

    bool empty() const { return count == 0; }
    Card top() const { return count == 0 ? NoCard : cards[count - 1]; }
    void push(Card card) { cards[count++] = card; }
    Card pop() {
        const Card card = cards[--count];
        cards[count] = NoCard;
        return card;
    }

    friend bool operator==(const CardPile&, const CardPile&) = default;
};

// Moves oldest first; places at and above count hold a default move.
struct MoveLog {
    std::array<Move, MaxRecordedMoves> moves{};
    std::uint8_t count = 0;

    bool empty() const { return count == 0; }
    bool full() const { return count == MaxRecordedMoves; }

    friend bool operator==(const MoveLog&, const MoveLog&) = default;
};

struct GameState {
    std::array<CardPile, PileIdCount> piles{};
    std::uint8_t wastePileCount = 0; // waste piles 1 … wastePileCount are in play
    // The upturned pile or a waste pile whose top card the player has picked up.
    std::optional<PileId> selection;
    bool gameOver = false;
    MoveLog undoLog;

    CardPile& pile(PileId id) { return piles[indexOf(id)]; }
    const CardPile& pile(PileId id) const { return piles[indexOf(id)]; }
    const CardPile& stock() const { return pile(PileId::Stock); }
    const CardPile& upturned() const { return pile(PileId::Upturned); }
    const CardPile& wastePile(int i) const { return pile(wastePileId(i)); }
    const CardPile& foundation(int i) const { return pile(foundationId(i)); }

    friend bool operator==(const GameState&, const GameState&) = default;
};

// A new game: the stock laid in this order (bottom to top), the foundations holding the
// spades Ace, 2, 3 and 4, everything else empty, n waste piles in play (clamped to 0 … 6).
GameState dealtState(const StockOrder& order, int wastePileCount);

} // namespace mero
