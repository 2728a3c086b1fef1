/*
 * Writes small rectangles of an SDL window surface straight to its X11 window as an XCB put-image
 * request, so nothing waits for the server's reply. The hidden X11State holds the window's display
 * handles, the XCB connection beneath Xlib, a graphics context and a reused pixel buffer. Its
 * format check runs once, at the first valid put, and its answer decides every later put. put
 * checks the rectangle, packs its rows tightly into the buffer, sends them and flushes without
 * reading. Any refusal returns false, so the caller falls back to SDL.
 */
#include "platform/sdl/X11SurfacePut.h"

#include "platform/sdl/X11Access.h"

#include <X11/Xlib-xcb.h>
#include <cstring>
#include <vector>

namespace platform::sdl {

struct X11SurfacePut::X11State {
    explicit X11State(X11Handles handles)
        : x11(handles), connection(XGetXCBConnection(handles.display)) {}
    // The GC exists only when learnFormat found a matching format, and it is freed on the same
    // display it was made on.
    ~X11State() {
        if (gc != nullptr) {
            XFreeGC(x11.display, gc);
        }
    }
    // Copying is deleted because the destructor frees gc: two copies would free it twice.
    X11State(const X11State&) = delete;
    X11State& operator=(const X11State&) = delete;

    // Asked for at the first put rather than while starting up: whether the window's pixels
    // are the surface's pixels as they stand in memory.
    bool learnFormat(const SDL_PixelFormat& format) {
        // The answer is cached even when it is a failure: once formatKnown is set, a failed query
        // is never tried again.
        if (formatKnown) {
            return formatMatches;
        }
        formatKnown = true;
        XWindowAttributes attributes{};
        // A null connection or a failed attribute query leaves formatMatches false, so every later
        // put returns false.
        if (connection == nullptr ||
            XGetWindowAttributes(x11.display, x11.window, &attributes) == 0) {
            return false;
        }
        const Visual& visual = *attributes.visual;
        // The server's image byte order must be the host's. For example, a little-endian host
        // needs LSBFirst, or the channel bytes would arrive reversed.
        const bool serverByteOrderIsOurs =
            ImageByteOrder(x11.display) == (SDL_BYTEORDER == SDL_BIG_ENDIAN ? MSBFirst : LSBFirst);
        // The surface rows can go out byte for byte as a Z-pixmap only when the surface has 4
        // bytes per pixel, the window's depth is stored at 32 bits per pixel, and all three
        // channel masks are equal. For example, depth 24 stored at 32 bpp, with masks 0xFF0000,
        // 0xFF00 and 0xFF on both sides, matches.
        formatMatches = serverByteOrderIsOurs && format.BytesPerPixel == 4 &&
                        bitsPerPixelOfDepth(attributes.depth) == 32 &&
                        visual.red_mask == format.Rmask && visual.green_mask == format.Gmask &&
                        visual.blue_mask == format.Bmask;
        if (formatMatches) {
            depth = static_cast<std::uint8_t>(attributes.depth);
            // The GC is made with default values (value mask 0). A null GC turns the match back
            // off.
            gc = XCreateGC(x11.display, x11.window, 0, nullptr);
            formatMatches = gc != nullptr;
        }
        return formatMatches;
    }

    // Returns 0 when no pixmap format lists that depth, which then fails the 32 comparison. If
    // several entries share the depth, the last one wins.
    int bitsPerPixelOfDepth(int wanted) const {
        int count = 0;
        XPixmapFormatValues* formats = XListPixmapFormats(x11.display, &count);
        int bits = 0;
        for (int i = 0; i < count; ++i) {
            if (formats[i].depth == wanted) {
                bits = formats[i].bits_per_pixel;
            }
        }
        XFree(formats);
        return bits;
    }

    X11Handles x11;
    xcb_connection_t* connection;
    GC gc = nullptr;
    std::uint8_t depth = 0;
    bool formatKnown = false;
    bool formatMatches = false;
    // Kept between puts so that its storage is reused rather than allocated again for each put.
    std::vector<std::uint8_t> rows; // the area's pixels, line after line
};

// Without X11 handles, x11_ stays null and put always returns false.
X11SurfacePut::X11SurfacePut(SDL_Window* window) {
    if (const auto handles = x11HandlesOf(window)) {
        x11_ = std::make_unique<X11State>(*handles);
    }
}

X11SurfacePut::~X11SurfacePut() = default;

bool X11SurfacePut::put(const SDL_Surface& surface, const SDL_Rect& area) {
    // Size and bounds are checked before learnFormat, so the format is learnt only at the first
    // valid put. The pixel limit is MaxPixels (16384): a 128x128 area passes, and 129x128 does
    // not.
    if (!x11_ || area.w <= 0 || area.h <= 0 || area.w * area.h > MaxPixels ||
        area.x + area.w > surface.w || area.y + area.h > surface.h || area.x < 0 || area.y < 0 ||
        !x11_->learnFormat(*surface.format)) {
        return false;
    }
    // learnFormat guarantees 4 bytes per pixel. lineBytes is the tight row length, without the
    // surface's pitch padding.
    const std::size_t lineBytes = static_cast<std::size_t>(area.w) * 4;
    std::vector<std::uint8_t>& rows = x11_->rows;
    rows.resize(lineBytes * static_cast<std::size_t>(area.h));
    // Starts at pixel (x, y), at byte offset y * pitch + x * 4.
    const auto* from = static_cast<const std::uint8_t*>(surface.pixels) +
                       static_cast<std::ptrdiff_t>(area.y) * surface.pitch +
                       static_cast<std::ptrdiff_t>(area.x) * 4;
    // Copies line by line to drop the pitch padding. For example, a 10-pixel-wide area on a
    // surface with a 4096-byte pitch gives 40-byte lines, packed back to back.
    for (int line = 0; line < area.h; ++line) {
        std::memcpy(rows.data() + lineBytes * static_cast<std::size_t>(line),
                    from + static_cast<std::ptrdiff_t>(line) * surface.pitch, lineBytes);
    }
    // Sent through the connection under Xlib, which hands over what it still holds first,
    // and flushed without reading: Xlib's own flush would also read the connection for events.
    xcb_put_image(x11_->connection, XCB_IMAGE_FORMAT_Z_PIXMAP, x11_->x11.window,
                  XGContextFromGC(x11_->gc), static_cast<std::uint16_t>(area.w),
                  static_cast<std::uint16_t>(area.h), static_cast<std::int16_t>(area.x),
                  static_cast<std::int16_t>(area.y), 0, x11_->depth,
                  static_cast<std::uint32_t>(rows.size()), rows.data());
    // Pushes the request out now; no reply is awaited.
    xcb_flush(x11_->connection);
    return true;
}

} // namespace platform::sdl
