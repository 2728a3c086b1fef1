// The drawn side of the table: the twelve piles placed on the window.
#pragma once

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

// The piles as the window draws them, with the places of their cards, and the selection and
// the two flags as the window last showed them. The game itself (the rules' state) is a
// GameState the window keeps beside this; every change is made there first and shown here.
struct Table {
    Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    bool gameOver = false;
    bool dealPending = true;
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

} // namespace mero
