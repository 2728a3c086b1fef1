#include "platform/sdl/X11WindowHints.h"

#include "platform/desktop/MotifHints.h"
#include "platform/sdl/X11Access.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <memory>
#include <vector>

namespace platform::sdl {

void describeToWindowManager(SDL_Window* window, const NativeWindowInfo& info) {
    const auto x11 = x11HandlesOf(window);
    if (!x11 || !info.caption) {
        // A window without a caption is borderless already, as SDL told the window manager.
        return;
    }
    Display* display = x11->display;
    // Xlib takes 32-bit property values as longs.
    const desktop::MotifHints hints = desktop::motifHintsFor(info);
    long motif[5];
    std::copy(hints.begin(), hints.end(), motif);
    const Atom motifAtom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, x11->window, motifAtom, motifAtom, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(motif), 5);
    if (info.owner != 0 && !info.minimizeBox) {
        // A window with an owner is part of its owner's task, as on the old desktop; one
        // that can be minimised keeps its entry, or the player could not bring it back.
        const Atom stateAtom = XInternAtom(display, "_NET_WM_STATE", False);
        const Atom skipTaskbar = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
        XChangeProperty(display, x11->window, stateAtom, XA_ATOM, 32, PropModeAppend,
                        reinterpret_cast<const unsigned char*>(&skipTaskbar), 1);
    }
    if (info.dialogFrame) {
        const Atom typeAtom = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
        const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
        XChangeProperty(display, x11->window, typeAtom, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&dialog), 1);
    }
}

void holdSizeForWindowManager(SDL_Window* window, Size pixels) {
    const auto x11 = x11HandlesOf(window);
    if (!x11) {
        return;
    }
    struct HintsDeleter {
        void operator()(XSizeHints* hints) const { XFree(hints); }
    };
    const std::unique_ptr<XSizeHints, HintsDeleter> hints(XAllocSizeHints());
    if (!hints) {
        return;
    }
    long given = 0;
    XGetWMNormalHints(x11->display, x11->window, hints.get(), &given);
    hints->min_width = hints->max_width = pixels.cx;
    hints->min_height = hints->max_height = pixels.cy;
    hints->flags |= PMinSize | PMaxSize;
    XSetWMNormalHints(x11->display, x11->window, hints.get());
}

} // namespace platform::sdl

namespace platform::sdl {

namespace {

bool sawError = false;

int noteError(Display*, XErrorEvent*) {
    sawError = true;
    return 0;
}

// The atoms of a window's property of type XA_ATOM or XA_WINDOW; empty when there is none or
// the window is gone.
std::vector<unsigned long> listProperty(Display* display, ::Window window, const char* name,
                                        Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type,
                           &actualType, &format, &count, &remaining, &data) == Success &&
        data != nullptr) {
        if (format == 32 && actualType == type) {
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            values.assign(longs, longs + count);
        }
        XFree(data);
    }
    return values;
}

} // namespace

bool desktopMaximises(SDL_Window* window) {
    const auto x11 = x11HandlesOf(window);
    if (!x11) {
        return true;
    }
    Display* display = x11->display;
    const ::Window root = DefaultRootWindow(display);
    // A window manager that ended leaves its properties on the root behind: only one whose
    // check window is still there and names itself maximises. Asking a window that is gone
    // is an X error, which is caught here rather than ending the program.
    const std::vector<unsigned long> check =
        listProperty(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.size() != 1) {
        return false;
    }
    XSync(display, False);
    sawError = false;
    const auto previousHandler = XSetErrorHandler(noteError);
    const std::vector<unsigned long> confirmed =
        listProperty(display, check[0], "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    XSync(display, False);
    XSetErrorHandler(previousHandler);
    if (sawError || confirmed != check) {
        return false;
    }
    const std::vector<unsigned long> supported =
        listProperty(display, root, "_NET_SUPPORTED", XA_ATOM);
    const Atom maximised = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
    return std::find(supported.begin(), supported.end(), maximised) != supported.end();
}

} // namespace platform::sdl
