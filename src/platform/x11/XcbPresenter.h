// Shows a window's content on an X11 display straight from the layer's own pictures.
//
// A window-sized copy on our side would be a second full copy of every window (3 MB for a
// maximised table on a small screen, four times that on a large one at double size). Here the
// changed area is converted band by band into a small buffer and sent without waiting; the
// pixels are in the request once it is made.
#pragma once

#include "platform/Backend.h"
#include "platform/desktop/ScaledPixels.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace platform::x11 {

class XcbPresenter {
public:
    // Nothing when the window's visual does not keep 8-bit channels in 32-bit pixels of the
    // machine's own byte order (24 bits deep or 32), the only kind of display it draws on.
    static std::unique_ptr<XcbPresenter> forWindow(xcb_connection_t* connection,
                                                   xcb_window_t window, xcb_visualid_t visual,
                                                   std::uint8_t depth);
    XcbPresenter(xcb_connection_t* connection, xcb_window_t window, std::uint8_t depth,
                 desktop::ChannelShifts shifts, std::size_t maxBandBytes);
    ~XcbPresenter();
    XcbPresenter(const XcbPresenter&) = delete;
    XcbPresenter& operator=(const XcbPresenter&) = delete;

    // Puts `area` (content units) of `source`, enlarged by `scale`, on the window. Both
    // give the low 32 bits of the number of the first request they sent, if they sent one:
    // what they drew was drawn after any exposure the server reports with an earlier number.
    std::optional<std::uint32_t> present(const NativeContent& source, const Rect& area, int scale);
    // Paints the window white where the content does not reach (desktop pixels).
    std::optional<std::uint32_t> whitenBeyond(Size contentPixels, Size windowPixels);

private:
    // The number of the band's first request; `where` in desktop pixels.
    std::uint32_t sendBand(const Rect& where);
    std::uint32_t putImage(const Rect& where);
    std::optional<std::uint32_t> fill(const std::vector<xcb_rectangle_t>& rectangles,
                                      std::uint32_t pixel);

    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_gcontext_t gc_;
    std::uint8_t depth_;
    desktop::ChannelShifts shifts_;
    std::size_t maxBandBytes_;
    std::vector<std::uint32_t> band_;         // the pixels of the band being sent
    std::optional<std::uint32_t> foreground_; // the fill colour of the GC, once set
};

} // namespace platform::x11
