#include "platform/sdl/X11Presenter.h"

#include "platform/sdl/X11Access.h"

#include <X11/Xlib-xcb.h>

namespace platform::sdl {

std::unique_ptr<X11Presenter> x11PresenterFor(SDL_Window* window) {
    const auto handles = x11HandlesOf(window);
    if (!handles) {
        return nullptr;
    }
    XWindowAttributes attributes{};
    xcb_connection_t* connection = XGetXCBConnection(handles->display);
    if (connection == nullptr ||
        XGetWindowAttributes(handles->display, handles->window, &attributes) == 0) {
        return nullptr;
    }
    // Requests go through xcb under Xlib, which hands over what it still holds first.
    return X11Presenter::forWindow(
        connection, static_cast<xcb_window_t>(handles->window),
        static_cast<xcb_visualid_t>(XVisualIDFromVisual(attributes.visual)),
        static_cast<std::uint8_t>(attributes.depth));
}

} // namespace platform::sdl
