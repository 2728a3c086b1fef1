// The game-side state of the table window: the twelve piles, the selection and the two
// flags that frame a game's life.
#pragma once

#include "game/Pile.h"
#include "game/PileId.h"

#include <array>
#include <cstdint>

namespace mero {

enum SelectionKind : std::uint8_t {
    NothingSelected = 0,
    UpturnedSelected = 1,
    WasteTopSelected = 2,
};

// The undo log lives beside the table, in the window. Piles are referred to by address
// (`selectedPile`, undo entries, reminders, the drag), so a Table is never copied or moved.
struct Table {
    Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    bool gameOver = false;
    bool dealPending = true;
    std::uint8_t selection = NothingSelected;
    // Meaningful only while selection is not 0; left as it was when the selection clears.
    Pile* selectedPile = nullptr;
    Pile stock;
    Pile upturned;
    std::array<Pile, MaxWastePiles> wastePiles;    // use wastePile(i), i from 1
    std::array<Pile, FoundationCount> foundations; // use foundation(i), i from 1

    Pile& wastePile(int i) { return wastePiles[i - 1]; }
    const Pile& wastePile(int i) const { return wastePiles[i - 1]; }
    Pile& foundation(int i) { return foundations[i - 1]; }
    const Pile& foundation(int i) const { return foundations[i - 1]; }
};

} // namespace mero
