/*
 * Interns each name in Names on the connection and keeps the atoms in enum order. All requests are
 * sent before any reply is awaited, so the server is asked once for all of them. A name whose
 * reply fails maps to XCB_ATOM_NONE.
 */
#include "platform/x11/Atoms.h"

#include "platform/x11/XcbHandles.h"

#include <cstring>

namespace platform::x11 {

namespace {

// The position of each name is its AtomName value, so this order must follow the enum exactly.
constexpr std::array<const char*, static_cast<std::size_t>(AtomName::Count)> Names{
    "WM_PROTOCOLS",
    "WM_DELETE_WINDOW",
    "WM_STATE",
    "WM_CHANGE_STATE",
    "UTF8_STRING",
    "_NET_WM_NAME",
    "_NET_WM_ICON",
    "_NET_WM_PID",
    "_NET_WM_STATE",
    "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_WM_STATE_HIDDEN",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_STATE_MODAL",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_WINDOW_TYPE_DIALOG",
    "_NET_WM_WINDOW_TYPE_UTILITY",
    "_NET_ACTIVE_WINDOW",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_WORKAREA",
    "_MOTIF_WM_HINTS",
};

} // namespace

Atoms::Atoms(xcb_connection_t* connection) {
    std::array<xcb_intern_atom_cookie_t, Names.size()> cookies{};
    for (std::size_t i = 0; i < Names.size(); ++i) {
        // only_if_exists is 0, so the server creates any name it does not know yet.
        cookies[i] = xcb_intern_atom(connection, 0,
                                     static_cast<std::uint16_t>(std::strlen(Names[i])), Names[i]);
    }
    for (std::size_t i = 0; i < Names.size(); ++i) {
        const XcbReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms_[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
}

} // namespace platform::x11
