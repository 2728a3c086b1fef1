#include "platform/sdl/X11WindowHints.h"

#include "platform/sdl/X11Access.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <memory>

namespace platform::sdl {

namespace {

// The window manager hints of the Motif convention, which most window managers read for
// the functions and decorations a window offers.
struct MotifHints {
    unsigned long flags;
    unsigned long functions;
    unsigned long decorations;
    long inputMode;
    unsigned long status;
};
constexpr unsigned long HintFunctions = 1;
constexpr unsigned long HintDecorations = 2;
constexpr unsigned long FunctionResize = 2;
constexpr unsigned long FunctionMove = 4;
constexpr unsigned long FunctionMinimize = 8;
constexpr unsigned long FunctionMaximize = 16;
constexpr unsigned long FunctionClose = 32;
constexpr unsigned long DecorationBorder = 2;
constexpr unsigned long DecorationResizeHandles = 4;
constexpr unsigned long DecorationTitle = 8;
constexpr unsigned long DecorationMenu = 16;
constexpr unsigned long DecorationMinimize = 32;
constexpr unsigned long DecorationMaximize = 64;

MotifHints motifHintsFor(const NativeWindowInfo& info) {
    MotifHints hints{HintFunctions | HintDecorations, FunctionMove | FunctionClose,
                     DecorationBorder | DecorationTitle, 0, 0};
    if (info.resizable) {
        hints.functions |= FunctionResize;
        hints.decorations |= DecorationResizeHandles;
    }
    if (info.systemMenu) {
        hints.decorations |= DecorationMenu;
    }
    if (info.minimizeBox) {
        hints.functions |= FunctionMinimize;
        hints.decorations |= DecorationMinimize;
    }
    if (info.maximizeBox) {
        hints.functions |= FunctionMaximize;
        hints.decorations |= DecorationMaximize;
    }
    return hints;
}

} // namespace

void describeToWindowManager(SDL_Window* window, const NativeWindowInfo& info) {
    const auto x11 = x11HandlesOf(window);
    if (!x11 || !info.caption) {
        // A window without a caption is borderless already, as SDL told the window manager.
        return;
    }
    Display* display = x11->display;
    const MotifHints motif = motifHintsFor(info);
    const Atom motifAtom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, x11->window, motifAtom, motifAtom, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&motif), 5);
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
