// Shows an SDL window's content on an X11 display straight from the layer's own pictures,
// through the X11 backend's presenter on the connection under SDL's Xlib.
//
// SDL's window surface would be a second full copy of every window, and SDL waits for the
// server's answer after each update of it: a round trip that costs more than drawing a clock
// tick.
#pragma once

#include "platform/x11/XcbPresenter.h"

#include <SDL.h>
#include <memory>

namespace platform::sdl {

using X11Presenter = x11::XcbPresenter;

// Nothing when the window is not on an X11 display, or its visual is not one the presenter
// draws on: SDL's window surface serves those.
std::unique_ptr<X11Presenter> x11PresenterFor(SDL_Window* window);

} // namespace platform::sdl
