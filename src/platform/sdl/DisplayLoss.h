// The X server going away (the session ends, the desktop crashes) must end the game as Exit
// does, with its records saved. Xlib's default is to print a line and exit on the spot; the
// handlers installed here only note the loss and let Xlib mark the connection dead, and the
// event loop then closes the main window. Calls that wait for the server's answer would wait
// on a dead connection for ever, so once the loss is noted the backend sends nothing more.
// SDL also keeps a second connection of its own, whose loss Xlib would still answer with
// exit(1) when SDL_Quit closes it: the program ends without SDL_Quit then.
#pragma once

struct _XDisplay; // Xlib's display connection

namespace platform::sdl {

// Watches `display` (SDL's own connection) from now on. One display at a time.
void watchForDisplayLoss(_XDisplay* display);

// Whether the watched connection was lost.
bool displayLost();

} // namespace platform::sdl
