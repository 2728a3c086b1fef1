// The undo log of one game: the two piles of every one-card move, oldest first.
#pragma once

#include "game/Pile.h"

#include <vector>

namespace mero {

struct UndoEntry {
    Pile* from = nullptr; // the pile the card left
    Pile* to = nullptr;   // the pile the card went to
};

// A game records at most 144 moves (48 cards, three moves each), so the first 200 places
// are all it ever uses; the vector grows past them if it must.
inline constexpr std::size_t UndoLogInitialRoom = 200;

struct UndoLog {
    UndoLog() { entries.reserve(UndoLogInitialRoom); }
    std::vector<UndoEntry> entries;
};

} // namespace mero
