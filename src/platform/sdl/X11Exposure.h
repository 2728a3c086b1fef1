// The part of a window the X server asks to be drawn again, read from the raw events SDL
// passes on: SDL itself only says that something of the window was uncovered.
#pragma once

#include "platform/drawing/Geometry.h"

#include <SDL.h>
#include <cstdint>
#include <optional>

namespace platform::sdl {

struct X11Exposure {
    unsigned long window = 0; // the X window
    Rect area;                // in its pixels
    // The low 32 bits of the number of the last request the server had handled when it
    // cleared the area.
    std::uint32_t afterRequest = 0;
};

// Asks SDL to pass the raw events on, where the display is X11.
void watchX11Exposures();
// The exposure an event reports; nothing for every other event.
std::optional<X11Exposure> x11ExposureOf(const SDL_SysWMmsg& message);

} // namespace platform::sdl
