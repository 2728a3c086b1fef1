// The X server going away (the session ends, the desktop crashes) must end the game as Exit
// does, with its records saved. Xlib's default is to print a line and exit on the spot; the
// handlers installed here only note the loss and let Xlib mark the connection dead, so that
// every later call on it returns at once and the event loop can close the main window.
// SDL keeps a second connection to the same server that Xlib would still end the program
// for; it is used on the way out only, which is why nothing may close it once the server is
// gone (the backend leaves SDL_Quit out then).
#pragma once

struct _XDisplay; // Xlib's display connection

namespace platform::sdl {

// Watches `display` (SDL's own connection) from now on. One display at a time.
void watchForDisplayLoss(_XDisplay* display);

// Whether the watched connection was lost.
bool displayLost();

} // namespace platform::sdl
