// Tells an X11 window manager what kind of window a new one is, before it is first shown:
// SDL describes every window as a normal application window, and a window manager then
// gives a dialog or the hint window minimise and maximise buttons they do not have.
#pragma once

#include "platform/Backend.h"

#include <SDL.h>

namespace platform::sdl {

void describeToWindowManager(SDL_Window* window, const NativeWindowInfo& info);

} // namespace platform::sdl
