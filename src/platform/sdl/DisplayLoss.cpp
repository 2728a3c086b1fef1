// Xlib's I/O error handlers, turned into a flag.
#include "platform/sdl/DisplayLoss.h"

#include <X11/Xlib.h>

namespace platform::sdl {

namespace {

bool lost = false;

// Called by Xlib in place of exit() after the I/O error handler; returning leaves the
// connection marked as failed.
extern "C" void stayAfterLostConnection(Display*, void*) {
    lost = true;
}

extern "C" int noteLostConnection(Display*) {
    lost = true;
    return 0;
}

} // namespace

void watchForDisplayLoss(_XDisplay* display) {
    lost = false;
    XSetIOErrorHandler(noteLostConnection);
    XSetIOErrorExitHandler(display, stayAfterLostConnection, nullptr);
}

bool displayLost() {
    return lost;
}

} // namespace platform::sdl
