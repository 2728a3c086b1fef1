// The pairs of a move suggestion (a movable card and the foundation that needs it), flashed
// one after the other. The controller decides them; the window flashes them.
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
};

struct ReminderList {
    // Numbered 1 … 30; entry 1 is always the pair being flashed. Entry 0 is unused.
    std::array<ReminderPair, MaxReminderPairs + 1> pairs{};
    std::uint8_t pairCount = 0;
};

} // namespace mero
