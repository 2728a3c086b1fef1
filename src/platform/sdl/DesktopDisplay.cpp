// Finding the desktop's display in the environment.
#include "platform/sdl/DesktopDisplay.h"

#include <SDL.h>
#include <cstdlib>
#include <stdexcept>

namespace platform::sdl {

namespace {

bool isSet(const char* value) {
    // A null pointer and an empty value both count as not set.
    return value != nullptr && *value != '\0';
}

} // namespace

std::optional<DesktopDisplay> findDesktopDisplay(const char* x11Display,
                                                 const char* waylandDisplay) {
    const bool x11 = isSet(x11Display);
    const bool wayland = isSet(waylandDisplay);
    if (x11 && wayland) {
        // With both set, SDL is given both drivers, X11 first. The description joins the two with
        // "nor", to be read after a message that neither could be opened.
        return DesktopDisplay{"x11,wayland", std::string("display \"") + x11Display +
                                                 "\" nor Wayland display \"" + waylandDisplay +
                                                 "\""};
    }
    if (x11) {
        return DesktopDisplay{"x11", std::string("display \"") + x11Display + "\""};
    }
    if (wayland) {
        return DesktopDisplay{"wayland", std::string("Wayland display \"") + waylandDisplay + "\""};
    }
    return std::nullopt;
}

std::string chooseVideoDriver() {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // The user's own choice is passed on as it stands; no hint is set and no display is checked.
    if (isSet(chosen)) {
        return std::string("video driver \"") + chosen + "\"";
    }
    const auto desktop = findDesktopDisplay(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    if (!desktop) {
        throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set "
                                 "(on a machine without a desktop, try xvfb-run merovantile)");
    }
    // SDL reads this hint when its video subsystem starts, so this must run before that.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, desktop->videoDrivers.c_str());
    return desktop->description;
}

} // namespace platform::sdl
