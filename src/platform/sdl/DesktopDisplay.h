// Which desktop the game opens its windows on. Without one it must stop and say so: SDL on
// its own would fall back to a driver that shows nothing, and the game would run unseen.
#pragma once

#include <optional>
#include <string>

namespace platform::sdl {

struct DesktopDisplay {
    std::string videoDrivers; // for SDL_VIDEODRIVER: "x11", "wayland" or "x11,wayland"
    std::string description;  // the display as the player would name it, for messages
};

// From the values of DISPLAY and WAYLAND_DISPLAY (null or empty: not set). X11 comes first
// where both are set, as the desktop backend draws straight to X11 windows. None when
// neither is set.
std::optional<DesktopDisplay> findDesktopDisplay(const char* x11Display,
                                                 const char* waylandDisplay);

// Chooses the video driver from the environment before SDL starts: the user's own
// SDL_VIDEODRIVER as it stands, otherwise the desktop's. Returns what a failure to open it
// should name; throws std::runtime_error with a one-line message when there is no display.
std::string chooseVideoDriver();

} // namespace platform::sdl
