// The keyboard's focus frame over a picture of any kind (a busy card back, a dark or bright
// table, a white card): the era's dotted frame, its black dots on a plain white track three
// pixels wide, so that it reads on all of them as it does on a white card. Unlike the
// inverted frame of a button it covers what lies under it, which it keeps and puts back.
#pragma once

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/DeviceContext.h"
#include "platform/drawing/Geometry.h"

namespace platform {

class FocusFrameOnPicture {
public:
    // Draws the frame with its dots along the outline of `rect`, the track one pixel to each
    // side of it; first keeps what the track covers. A frame already shown is taken off first.
    void show(DeviceContext& dc, const Rect& rect);
    // Puts back what the frame covered; nothing when it is not shown.
    void hide(DeviceContext& dc);
    bool shown() const { return shown_; }
    // The pixels the frame covers while shown: `rect` of show() grown by one on every side.
    const Rect& covered() const { return covered_; }

private:
    Rect covered_;
    Bitmap under_;
    bool shown_ = false;
};

} // namespace platform
