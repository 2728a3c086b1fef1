// Shows a window's content on an X11 display straight from the layer's own pictures.
//
// SDL's window surface would be a second full copy of every window (3 MB for a maximised
// table on a small screen, four times that on a large one at double size), and SDL waits
// for the server's answer after each update of it: a round trip that costs more than
// drawing a clock tick. Here the changed area is converted band by band into a small
// buffer and sent without waiting; the pixels are in the request once it is made.
#pragma once

#include "platform/Backend.h"

#include <SDL.h>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform::sdl {

class X11Presenter {
public:
    // Nothing when the window is not on an X11 display, or its visual is not the common
    // 24-bit true colour in 32-bit pixels: SDL's window surface serves those.
    static std::unique_ptr<X11Presenter> forWindow(SDL_Window* window);
    ~X11Presenter();
    X11Presenter(const X11Presenter&) = delete;
    X11Presenter& operator=(const X11Presenter&) = delete;

    // Puts `area` (content units) of `source`, enlarged by `scale`, on the window. Both
    // give the low 32 bits of the number of the first request they sent, if they sent one:
    // what they drew was drawn after any exposure the server reports with an earlier number.
    std::optional<std::uint32_t> present(const NativeContent& source, const Rect& area, int scale);
    // Paints the window white where the content does not reach (desktop pixels).
    std::optional<std::uint32_t> whitenBeyond(Size contentPixels, Size windowPixels);

    struct X11State; // kept out of this header: Xlib's macros clash with our names
    explicit X11Presenter(std::unique_ptr<X11State> state);

private:
    std::unique_ptr<X11State> x11_;
};

} // namespace platform::sdl
