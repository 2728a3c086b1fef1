/*
 * Wraps the X protocol calls every backend window needs. setProperty and setText replace a
 * property with 32-bit or 8-bit items, and property reads 32-bit values back in a blocking round
 * trip. messageWindowManager asks for state changes through the root. checkWindowManager builds on
 * property to refresh windowManager and workArea; the backend calls it at start and whenever those
 * root properties change.
 */
#include "platform/x11/X11Display.h"

#include "platform/x11/XcbHandles.h"

#include <algorithm>
#include <cstring>

namespace platform::x11 {

void X11Display::setProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                             std::span<const std::uint32_t> values) const {
    // The count is in items of the given format, not in bytes.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                        static_cast<std::uint32_t>(values.size()), values.data());
}

void X11Display::setText(xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                         const std::string& text) const {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 8,
                        static_cast<std::uint32_t>(text.size()), text.data());
}

std::vector<std::uint32_t> X11Display::property(xcb_window_t window, xcb_atom_t property,
                                                xcb_atom_t type) const {
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length comes in bytes, so dividing by 4 gives the number of 32-bit values.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

void X11Display::messageWindowManager(xcb_window_t window, xcb_atom_t type,
                                      std::span<const std::uint32_t> data) const {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    // A client message holds five 32-bit words: any further words are dropped, and missing ones
    // stay zero.
    std::copy_n(data.begin(), std::min<std::size_t>(data.size(), 5), message.data.data32);
    // Sent to the root with the substructure masks, so the window manager that watches the root
    // receives it.
    xcb_send_event(connection, 0, root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

void X11Display::checkWindowManager() {
    // A window manager that ended leaves its properties on the root behind: only one whose
    // check window is still there and names itself runs. Asking a window that is gone gives
    // no value.
    const xcb_atom_t check = atoms[AtomName::NetSupportingWmCheck];
    const auto named = property(root(), check, XCB_ATOM_WINDOW);
    // Example: the root names window W, and W must name itself, giving exactly {W}; a stale W
    // gives an empty result, which fails the comparison.
    windowManager = !named.empty() && named[0] != XCB_NONE &&
                    property(named[0], check, XCB_ATOM_WINDOW) == named;
    workArea = Rect{0, 0, screen->width_in_pixels, screen->height_in_pixels};
    const auto area = property(root(), atoms[AtomName::NetWorkarea], XCB_ATOM_CARDINAL);
    // Example: a reported area of 0, 28, 1920, 1052 becomes Rect{0, 28, 1920, 1080}. Without a
    // window manager, or with a zero size, the whole screen remains.
    if (windowManager && area.size() >= 4 && area[2] > 0 && area[3] > 0) {
        const auto left = static_cast<int>(area[0]);
        const auto top = static_cast<int>(area[1]);
        workArea =
            Rect{left, top, left + static_cast<int>(area[2]), top + static_cast<int>(area[3])};
    }
}

} // namespace platform::x11
