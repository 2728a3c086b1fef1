// What every window of the X11 backend shares: the connection, the screen and the atoms, and
// whether a window manager looks after the windows.
#pragma once

#include "platform/drawing/Geometry.h"
#include "platform/x11/Atoms.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace platform::x11 {

struct X11Display {
    xcb_connection_t* connection = nullptr;
    xcb_screen_t* screen = nullptr;
    Atoms atoms;
    bool windowManager = false; // a window manager says it runs (_NET_SUPPORTING_WM_CHECK)
    Rect workArea;              // the screen less the desktop's panels, desktop pixels

    xcb_window_t root() const { return screen->root; }
    bool lost() const { return xcb_connection_has_error(connection) != 0; }

    void setProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                     std::span<const std::uint32_t> values) const;
    void setText(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                 const std::string& text) const;
    // The 32-bit values of a property; empty when it is not set (a round trip).
    std::vector<std::uint32_t> property(xcb_window_t window, xcb_atom_t property,
                                        xcb_atom_t type) const;
    // A client message to the root window, as the window manager conventions ask for changes
    // of state of a window it manages.
    void messageWindowManager(xcb_window_t window, xcb_atom_t type,
                              std::span<const std::uint32_t> data) const;
    // Reads again whether a window manager runs, and the work area.
    void checkWindowManager();
};

} // namespace platform::x11
