/*
 * Turns on SDL's raw window-system events under the x11 driver only, and picks the X server's
 * Expose events out of them as window, area and request serial, which the backend hands to the
 * matching window's noteExposedArea.
 */
#include "platform/sdl/X11Exposure.h"

#include <SDL_syswm.h>

namespace platform::sdl {

void watchX11Exposures() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && SDL_strcmp(driver, "x11") == 0) {
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    }
}

std::optional<X11Exposure> x11ExposureOf(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != Expose) {
        return std::nullopt;
    }
    const XExposeEvent& expose = message.msg.x11.event.xexpose;
    // X gives a corner plus width and height, and Rect takes both corners: x 10 with width 20
    // gives left 10, right 30. The serial keeps its low 32 bits.
    return X11Exposure{expose.window,
                       Rect{expose.x, expose.y, expose.x + expose.width, expose.y + expose.height},
                       static_cast<std::uint32_t>(expose.serial)};
}

} // namespace platform::sdl
