// The X11 side of an SDL window, for the few things SDL does not do the way we need.
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>
#include <optional>

namespace platform::sdl {

struct X11Handles {
    Display* display = nullptr;
    ::Window window = 0;
};

// Nothing when the window is not on an X11 display (Wayland, or another video driver).
std::optional<X11Handles> x11HandlesOf(SDL_Window* window);

} // namespace platform::sdl
