// Icons and cursors of the program as desktop pictures: the AND mask becomes transparency.
#pragma once

#include "platform/resources/IconDecoder.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/windows/Cursor.h"

namespace platform::sdl {

// A 32-bit ARGB surface of the icon enlarged by scale: transparent where the mask is white
// and the image black (the screen shows through), opaque image colours where the mask is
// black. Pixels that would invert the screen are shown black, the nearest fixed colour.
SdlSurfacePtr makeIconSurface(const IconImage& icon, int scale);

// The desktop cursor for one of the layer's cursors, its hot spot scaled too.
SdlCursorPtr makeCursor(const Cursor& cursor, int scale);

} // namespace platform::sdl
