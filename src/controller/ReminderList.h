// The pairs of a move suggestion (a movable card and the foundation that needs it), flashed
// one after the other. The controller decides the pairs; whoever flashes them notes here
// whether the first is shown and whether the flashing goes on, so that the list and its
// flashing are read in one place.
#pragma once

#include "game/PileId.h"

#include <array>
#include <cstdint>

namespace mero {

inline constexpr int MaxReminderPairs = 30;

struct ReminderPair {
    PileId source = PileId::Upturned; // the upturned pile or a waste pile
    // The foundation that needs the source's top card; for Best Move the place the card goes,
    // or the source itself when the move turns the stock.
    PileId foundation = PileId::Foundation1;
    bool shown = false; // both cards are shown inverted right now
};

struct ReminderList {
    // Numbered 1 … 30; entry 1 is always the pair being flashed. Entry 0 is unused.
    std::array<ReminderPair, MaxReminderPairs + 1> pairs{};
    std::uint8_t pairCount = 0;
    bool flashing = false; // the pairs are being flashed (the window's timer 3 is set)
};

} // namespace mero
