// The layer's cursors as X cursors: the system's arrow, cross and hourglass from the server's
// cursor font, the program's own cursors from their pictures, made once each and kept.
#pragma once

#include "platform/windows/Cursor.h"

#include <map>
#include <string>
#include <xcb/xcb.h>

namespace platform::x11 {

class Cursors {
public:
    Cursors(xcb_connection_t* connection, xcb_window_t root, int scale)
        : connection_(connection), root_(root), scale_(scale) {}
    ~Cursors();
    Cursors(const Cursors&) = delete;
    Cursors& operator=(const Cursors&) = delete;

    xcb_cursor_t cursorFor(const Cursor& cursor);

private:
    xcb_cursor_t fromFont(std::uint16_t glyph);
    xcb_cursor_t fromPicture(const IconImage& image);

    xcb_connection_t* connection_;
    xcb_window_t root_;
    int scale_;
    std::map<std::string, xcb_cursor_t> made_;
};

} // namespace platform::x11
