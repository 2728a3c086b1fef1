// Setting up piles and placing cards on them.
#include "window/Pile.h"

namespace mero {

void initPile(Pile& pile, std::int16_t x, std::int16_t y, std::int16_t dx, std::int16_t dy) {
    pile.x = x;
    pile.y = y;
    pile.dx = dx;
    pile.dy = dy;
    pile.count = 0;
    CardSlot& base = pile.slots[0];
    base.isCard = false;
    base.imageName = PileBaseImage;
    base.x = x;
    base.y = y;
}

void pushCard(Pile& pile, Card card) {
    // In play no pile comes near 52 cards; a caller's slip must not write past the slots.
    if (pile.count >= SlotsPerPile - 1) {
        return;
    }
    ++pile.count;
    CardSlot& slot = pile.slots[pile.count];
    slot.isCard = true;
    slot.card = card;
    slot.rank = rankOf(card);
    slot.suit = suitLetterOf(card);
    // Positions wrap like the 16-bit pixels they are.
    const int step = pile.count - 1;
    slot.x = static_cast<std::int16_t>(pile.x + step * pile.dx);
    slot.y = static_cast<std::int16_t>(pile.y + step * pile.dy);
}

} // namespace mero
