// The drawn side of the table: where each pile stands on the window, and the piles as drawn,
// computed from the game and those places. The window keeps no cards of its own.
#pragma once

#include "game/GameState.h"
#include "game/PileId.h"
#include "window/Pile.h"

#include <array>
#include <cstdint>
#include <optional>

namespace mero {

enum SelectionKind : std::uint8_t {
    NothingSelected = 0,
    UpturnedSelected = 1,
    WasteTopSelected = 2,
};

// A pile's origin and the offset from one card to the next.
struct PilePlace {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t dx = 0;
    std::int16_t dy = 0;
};

// The places of the twelve piles, indexed by pile id; set when a game is dealt.
using PilePlaces = std::array<PilePlace, PileIdCount>;

// The piles as the window draws them, with the places of their cards, and the selection and
// game over as the game holds them: a picture of the game, made when it is needed.
struct Table {
    bool gameOver = false;
    std::uint8_t selection = NothingSelected;
    Pile stock;
    Pile upturned;
    std::array<Pile, MaxWastePiles> wastePiles;    // use wastePile(i), i from 1
    std::array<Pile, FoundationCount> foundations; // use foundation(i), i from 1

    Pile& wastePile(int i) { return wastePiles[i - 1]; }
    const Pile& wastePile(int i) const { return wastePiles[i - 1]; }
    Pile& foundation(int i) { return foundations[i - 1]; }
    const Pile& foundation(int i) const { return foundations[i - 1]; }
    Pile& pile(PileId id) {
        if (id == PileId::Stock) {
            return stock;
        }
        if (id == PileId::Upturned) {
            return upturned;
        }
        return isWastePile(id) ? wastePile(numberOf(id)) : foundation(numberOf(id));
    }
    const Pile& pile(PileId id) const { return const_cast<Table&>(*this).pile(id); }
};

// The kind of selection a selected pile makes: the upturned card or a waste pile's top.
inline std::uint8_t selectionKindOf(std::optional<PileId> selected) {
    if (!selected) {
        return NothingSelected;
    }
    return *selected == PileId::Upturned ? UpturnedSelected : WasteTopSelected;
}

// One pile of the game at its place: the base, then its cards bottom to top.
Pile drawnPile(const GameState& game, const PilePlaces& places, PileId id);

// Every pile of the game at its place.
Table drawnTable(const GameState& game, const PilePlaces& places);

// Where the card above the pile's top would lie: the place a card just taken off it had.
CardSlot slotAbove(const Pile& pile);

} // namespace mero
