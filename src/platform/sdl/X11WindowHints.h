// Tells an X11 window manager what kind of window a new one is, before it is first shown:
// SDL describes every window as a normal application window, and a window manager then
// gives a dialog or the hint window minimise and maximise buttons they do not have.
#pragma once

#include "platform/Backend.h"

#include <SDL.h>

namespace platform::sdl {

void describeToWindowManager(SDL_Window* window, const NativeWindowInfo& info);

// Tells the window manager that a window without a sizing frame keeps this size (desktop
// pixels): some window managers offer maximising every window that does not say so.
void holdSizeForWindowManager(SDL_Window* window, Size pixels);

} // namespace platform::sdl

namespace platform::sdl {

// Whether the desktop maximises a window asked to be maximised: on X11 only a window manager
// that says it knows the maximised state does; other desktops always do.
bool desktopMaximises(SDL_Window* window);

} // namespace platform::sdl
