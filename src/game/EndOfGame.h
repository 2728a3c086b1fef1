// Whether the table shows a finished game. These are pure tests: counting the game into
// the statistics (recordGameResult) is the caller's, once, when one of them says yes.
#pragma once

#include "game/Table.h"

#include <cstdint>

namespace mero {

// The cards not on the foundations: upturned, stock and waste piles 1 … n. Waste piles
// out of play are not counted.
std::uint16_t cardsLeft(const Table& table, int wastePileCount);

// All four foundations hold 13 cards.
bool isTableWon(const Table& table);

// The stock is empty and neither the upturned card nor any top of waste piles 1 … n fits
// a foundation that is not full.
bool isTableLost(const Table& table, int wastePileCount);

} // namespace mero
