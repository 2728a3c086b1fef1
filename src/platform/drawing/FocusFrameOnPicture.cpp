// The focus frame on a white track, and what it covered kept aside.
#include "platform/drawing/FocusFrameOnPicture.h"

#include "platform/drawing/ClassicPainter.h"
#include "platform/drawing/DrawingTools.h"

#include <array>

namespace platform {

namespace {

constexpr int TrackWidth = 3;

// The four strips of `outer` that lie within `width` of its edges.
std::array<Rect, 4> edgeStrips(const Rect& outer, int width) {
    return {Rect{outer.left, outer.top, outer.right, outer.top + width},
            Rect{outer.left, outer.bottom - width, outer.right, outer.bottom},
            Rect{outer.left, outer.top + width, outer.left + width, outer.bottom - width},
            Rect{outer.right - width, outer.top + width, outer.right, outer.bottom - width}};
}

} // namespace

void FocusFrameOnPicture::show(DeviceContext& dc, const Rect& rect) {
    hide(dc);
    if (rect.isEmpty()) {
        return;
    }
    covered_ = rect;
    inflateRect(covered_, 1, 1);
    under_ = Bitmap(covered_.width(), covered_.height());
    DeviceContext kept(under_);
    kept.bitBlt(0, 0, covered_.width(), covered_.height(), dc, covered_.left, covered_.top,
                RasterOp::SrcCopy);
    const Brush white = solidBrush(colors::White);
    for (const Rect& strip : edgeStrips(covered_, TrackWidth)) {
        if (!strip.isEmpty()) {
            dc.fillRect(strip, white);
        }
    }
    // The dots of every dotted frame of the era, black where they invert the white track.
    classic::drawFocusRect(dc, rect);
    shown_ = true;
}

void FocusFrameOnPicture::hide(DeviceContext& dc) {
    if (!shown_) {
        return;
    }
    shown_ = false;
    for (const Rect& strip : edgeStrips(covered_, TrackWidth)) {
        if (!strip.isEmpty()) {
            dc.bitBlt(strip.left, strip.top, strip.width(), strip.height(), under_,
                      strip.left - covered_.left, strip.top - covered_.top, RasterOp::SrcCopy);
        }
    }
    under_ = Bitmap();
}

} // namespace platform
