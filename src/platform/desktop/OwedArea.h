// The part of a window still to be drawn after an exposure, kept as one rectangle.
#pragma once

#include "platform/drawing/Geometry.h"

namespace platform::desktop {

// What remains of `owed` once `done` is drawn, where that leaves one rectangle: a band
// across the whole of it taken off one side; otherwise all of `owed`.
Rect withoutBand(const Rect& owed, const Rect& done);

} // namespace platform::desktop
