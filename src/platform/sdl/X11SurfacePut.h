// Puts small changed areas of a window's surface on an X11 display without waiting for the
// server. SDL's own update waits for the server's answer after every put: a round trip that
// costs more than drawing a clock tick, which changes a few hundred pixels once a second.
// The pixels are copied into the request as it is made, so the surface may change right
// after; big areas still go through SDL, whose shared-memory path copies nothing.
#pragma once

#include <SDL.h>
#include <memory>

namespace platform::sdl {

class X11SurfacePut {
public:
    // Areas of at most this many pixels are put here; larger ones are cheaper through SDL.
    static constexpr int MaxPixels = 16 * 1024;

    explicit X11SurfacePut(SDL_Window* window);
    ~X11SurfacePut();
    X11SurfacePut(const X11SurfacePut&) = delete;
    X11SurfacePut& operator=(const X11SurfacePut&) = delete;

    // Sends `area` of the window's surface to the window. False when it cannot (not on X11,
    // an area too large, a surface format the window's visual does not share): the caller
    // updates through SDL then.
    bool put(const SDL_Surface& surface, const SDL_Rect& area);

private:
    struct X11State;                // kept out of this header: Xlib's macros clash with our names
    std::unique_ptr<X11State> x11_; // none when the window is not on X11
};

} // namespace platform::sdl
