// How far a top-level window's outer edge lies from its client area, by style: the frame, the
// caption and the menu bar. Child windows have no frame of their own: a control draws its
// border inside its client area.
#pragma once

#include "platform/drawing/Geometry.h"
#include "platform/windows/Styles.h"
#include "platform/windows/SystemMetrics.h"

namespace platform {

struct FrameInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

inline FrameInsets frameInsets(StyleBits style, int menuBarHeight) {
    if (style & WS_CHILD) {
        return {};
    }
    int frame = 0;
    if (style & WS_THICKFRAME) {
        frame = FrameThickness;
    } else if (style & DS_MODALFRAME) {
        frame = DialogFrameThickness;
    } else if (style & (WS_BORDER | WS_DLGFRAME)) {
        frame = BorderThickness;
    }
    int caption = (style & WS_CAPTION) == WS_CAPTION ? CaptionHeight : 0;
    return {frame, frame + caption + menuBarHeight, frame, frame};
}

} // namespace platform
