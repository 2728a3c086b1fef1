// Which pile lies under a probe: a 1 x 1 point for clicks, a card-sized image for drops.
#pragma once

#include "platform/drawing/Geometry.h"
#include "window/Table.h"

namespace mero {

// At least half of the probe's area (the remainder dropped) lies inside the target;
// rectangles that only touch do not overlap. A 1 x 1 probe is a point-in-rectangle test.
bool halfOverlap(const platform::Rect& target, const platform::Rect& probe);

// The card-sized rectangle at a slot's place.
platform::Rect cardRect(const CardSlot& slot);
// The rectangle a pile is hit in: its top slot moved by the pile's per-card offset, so a
// waste pile is hit where its next card would lie.
platform::Rect targetRect(const Pile& pile);
platform::Rect pointProbe(platform::Point p);

bool hitStock(const Table& table, const platform::Rect& probe);
bool hitUpturned(const Table& table, const platform::Rect& probe);
// The first waste pile 1 … n, or foundation 1 … 4, that the probe hits; 0 for none.
int hitWastePile(const Table& table, int wastePileCount, const platform::Rect& probe);
int hitFoundation(const Table& table, const platform::Rect& probe);

} // namespace mero
