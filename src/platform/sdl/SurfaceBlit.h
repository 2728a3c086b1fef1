// Copying part of a composed picture into a desktop surface, enlarged by a whole factor.
#pragma once

#include "platform/drawing/Bitmap.h"

#include <SDL.h>

namespace platform::sdl {

// Copies `area` of `picture` (content units) to `surface` at area * scale, each pixel made a
// scale x scale block, clipped to both. Returns the surface rectangle written (empty: none).
SDL_Rect blitScaled(const Bitmap& picture, const Rect& area, int scale, SDL_Surface& surface);
// The same, with `from` of the picture going to `at` (content units) of the surface.
SDL_Rect blitScaled(const Bitmap& picture, const Rect& from, Point at, int scale,
                    SDL_Surface& surface);

} // namespace platform::sdl
