// The one rule that decides whether a card may go to a foundation: foundation i starts
// with rank i and counts by i, wrapping from King to Ace, whatever the suit.
#pragma once

#include "game/Rules.h"
#include "game/Table.h"

#include <cstdint>

namespace mero {

// The rank foundation i (1 … 4) needs next. Test isFull first: on a full foundation the
// result means nothing.
std::uint8_t nextNeeded(const Table& table, int i);

// Foundation i holds 13 or more cards.
bool isFull(const Table& table, int i);

// A card of this rank may go to foundation i: it is not full and needs exactly this rank.
bool fitsFoundation(const Table& table, int i, std::uint8_t rank);

} // namespace mero
