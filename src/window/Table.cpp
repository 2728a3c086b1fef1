// The piles as drawn, made from the game's cards at the piles' places.
#include "window/Table.h"

namespace mero {

// The base takes the place's origin and offset from the pile's index in places. Each of the game's
// cards is then pushed in order, bottom first.
Pile drawnPile(const GameState& game, const PilePlaces& places, PileId id) {
    const PilePlace& place = places[static_cast<std::size_t>(indexOf(id))];
    Pile pile;
    initPile(pile, place.x, place.y, place.dx, place.dy);
    const CardPile& cards = game.pile(id);
    for (int k = 0; k < cards.count; ++k) {
        pushCard(pile, cards.cards[static_cast<std::size_t>(k)]);
    }
    return pile;
}

Table drawnTable(const GameState& game, const PilePlaces& places) {
    Table table;
    table.gameOver = game.gameOver;
    table.selection = selectionKindOf(game.selection);
    // Indexes 0 to PileIdCount − 1 are cast to pile ids, so every pile the game holds is drawn.
    for (int index = 0; index < PileIdCount; ++index) {
        const auto id = static_cast<PileId>(index);
        table.pile(id) = drawnPile(game, places, id);
    }
    return table;
}

// Steps count times the offset from the base. A pile based at (10, 20) with dy 16 and 3 cards
// gives (10, 68), the slot the card just taken from it occupied.
CardSlot slotAbove(const Pile& pile) {
    CardSlot slot;
    slot.x = static_cast<std::int16_t>(pile.x + pile.count * pile.dx);
    slot.y = static_cast<std::int16_t>(pile.y + pile.count * pile.dy);
    return slot;
}

} // namespace mero
