// The shuffle and the deal of a new game's piles.
#pragma once

#include "game/RandomSource.h"
#include "game/StockOrder.h"
#include "window/Layout.h"
#include "window/Table.h"

#include <array>

namespace mero {

// Sets up the stock at the layout's place and fills it with the cards 5 … 52 in random
// order; the Ace to Four of spades never enter it.
void shuffle(Table& table, const Layout& layout, RandomSource& random);

// Sets up the stock with the cards in the given order instead of shuffling.
void layStock(Table& table, const Layout& layout, const StockOrder& order);

// Deals everything but the stock: the empty upturned pile, waste piles 1 … n (shifted one
// column right when n is below 5), the foundations with the spades 1 … 4, and no
// selection. Waste piles above n keep what they hold.
void dealPiles(Table& table, const Layout& layout, int wastePileCount);

// shuffle, then dealPiles. The dealing paint clears dealPending and gameOver before it;
// the window then does its own share of the deal, in this order: on an open hint window
// set each row's marker to 2; clear the undo log and start an empty one; elapsed := 0 and
// the time field reads "Time:0"; nextBackChange := 27; reminderGiven := false.
void deal(Table& table, const Layout& layout, int wastePileCount, RandomSource& random);

// The waste-pile count that follows a difficulty: 6 Easy, 5 Intermediate, 4 Hard; any
// other value is played as Easy.
int wastePileCountFor(int difficulty);

} // namespace mero
