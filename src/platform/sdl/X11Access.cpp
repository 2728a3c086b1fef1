/*
 * Looks up the Xlib display and window behind an SDL window, when that window is on X11.
 */
#include "platform/sdl/X11Access.h"

namespace platform::sdl {

std::optional<X11Handles> x11HandlesOf(SDL_Window* window) {
    SDL_SysWMinfo system;
    // SDL_GetWindowWMInfo needs the caller's SDL version filled in before it is called.
    SDL_VERSION(&system.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &system) ||
        system.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return X11Handles{system.info.x11.display, system.info.x11.window};
}

} // namespace platform::sdl
