// Something laid over a top-level window's picture by the program itself (a dragged card),
// which the window's other drawing must neither paint over nor leave behind: it is lifted
// before the first device context of a drawing is taken and laid again when the last is
// released, so what was drawn meanwhile lands beneath it.
#pragma once

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Geometry.h"

namespace platform {

class DrawingCover {
public:
    virtual ~DrawingCover() = default;
    // Puts back what lies beneath the cover; returns the area of the client surface it changed.
    virtual Rect lift(Bitmap& clientSurface) = 0;
    // Takes what now lies beneath the cover and lays the cover again; returns the area changed.
    virtual Rect layAgain(Bitmap& clientSurface) = 0;
};

} // namespace platform
