// Where a new game's piles stand, and the waste-pile count of a difficulty.
#pragma once

#include "window/Layout.h"
#include "window/Table.h"

namespace mero {

// Places the stock, the upturned pile, waste piles 1 … n (shifted one column right when n is
// below 5) and the foundations at the layout's places. Waste piles above n keep their places.
void placePiles(PilePlaces& places, const Layout& layout, int wastePileCount);

// The waste-pile count that follows a difficulty: 6 Easy, 5 Intermediate, 4 Hard; any
// other value is played as Easy.
int wastePileCountFor(int difficulty);

} // namespace mero
