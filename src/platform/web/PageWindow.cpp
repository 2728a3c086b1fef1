// The era's frames and title bars, drawn by the page for every top-level window.
#include "platform/web/PageWindow.h"

#include "platform/drawing/ClassicPainter.h"
#include "platform/drawing/DeviceContext.h"
#include "platform/windows/SystemMetrics.h"

namespace platform::web {

namespace {

// A resizable window gets a sizing frame even when it asks for a dialog frame. Otherwise a content
// edge inside the outer edge means a thin border: outer.left 100 with content.left 101 gives
// Border, and equal edges give None.
classic::FrameKind frameKindOf(const NativeWindowInfo& info) {
    if (info.resizable) {
        return classic::FrameKind::Sizing;
    }
    if (info.dialogFrame) {
        return classic::FrameKind::DialogFrame;
    }
    return info.content.left > info.outer.left ? classic::FrameKind::Border
                                               : classic::FrameKind::None;
}

} // namespace

PageWindow::PageWindow(const NativeWindowInfo& info) : info_(info) {
    drawChrome();
}

void PageWindow::place(const Rect& outer, const Rect& content) {
    // Compares size and content offset, not position. The chrome is drawn in the window's own
    // coordinates, so a plain move keeps the bitmap as it is.
    const bool resized = outer.width() != info_.outer.width() ||
                         outer.height() != info_.outer.height() ||
                         content.left - outer.left != info_.content.left - info_.outer.left ||
                         content.top - outer.top != info_.content.top - info_.outer.top;
    info_.outer = outer;
    info_.content = content;
    if (resized) {
        drawChrome();
    }
}

void PageWindow::setTitle(const std::string& title) {
    if (title != info_.title) {
        info_.title = title;
        drawChrome();
    }
}

Rect PageWindow::captionBar() const {
    if (!info_.caption) {
        return {};
    }
    // The bar lies inside the frame at the top, CaptionHeight tall, in the same screen coordinates
    // as info_.outer.
    const int frame = classic::frameThickness(frameKindOf(info_));
    return {info_.outer.left + frame, info_.outer.top + frame, info_.outer.right - frame,
            info_.outer.top + frame + CaptionHeight};
}

void PageWindow::drawChrome() {
    // A zero-sized outer rectangle gives an empty bitmap, and then nothing is drawn on it.
    chrome_ = Bitmap(info_.outer.width(), info_.outer.height(), classic::ButtonFace);
    if (chrome_.isEmpty()) {
        return;
    }
    DeviceContext dc(chrome_);
    // drawFrame returns the area inside the frame; the caption starts at its top.
    const Rect inside = classic::drawFrame(dc, chrome_.bounds(), frameKindOf(info_));
    if (info_.caption) {
        const Rect bar{inside.left, inside.top, inside.right, inside.top + CaptionHeight};
        classic::drawCaption(dc, bar, info_.title, info_.systemMenu);
    }
}

} // namespace platform::web
