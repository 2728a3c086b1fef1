// A place on the table for one image (`CardSlot`) and an ordered stack of them (`Pile`),
// with the only two operations that put piles together.
#pragma once

#include "game/Card.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace mero {

inline constexpr int SlotsPerPile = 53;
inline constexpr const char* PileBaseImage = "WPILE";

struct CardSlot {
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool isCard = false;
    Card card = NoCard;
    std::uint8_t rank = 0;      // rankOf(card), stored when the card is placed
    char suit = 0;              // suitLetterOf(card), stored when the card is placed
    std::string_view imageName; // bitmap shown when isCard is false: a name of the resources
};

// Slot 0 is the base image, slots 1 … count the cards from the bottom up. Slots above
// count are never read.
struct Pile {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t dx = 0;
    std::int16_t dy = 0;
    std::uint8_t count = 0;
    std::array<CardSlot, SlotsPerPile> slots{};
};

// Empties the pile, stores its origin and offsets and sets slot 0 to the "WPILE" base at
// the origin. Slots 1 … 52 are left as they are.
void initPile(Pile& pile, std::int16_t x, std::int16_t y, std::int16_t dx, std::int16_t dy);

// Puts a card on top, placed by the pile's own rule (16-bit arithmetic). The caller makes
// sure the pile holds fewer than 52 cards (a 53rd is ignored). To take the top card off, read
// topSlot and lower count by one: there is no separate operation.
void pushCard(Pile& pile, Card card);

// Slot `count`: the top card, or the base when the pile is empty.
inline CardSlot& topSlot(Pile& pile) {
    return pile.slots[pile.count];
}
inline const CardSlot& topSlot(const Pile& pile) {
    return pile.slots[pile.count];
}

} // namespace mero
