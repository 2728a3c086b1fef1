// Frames and captions around a window's content, for pictures.
#include "platform/drawing/FramedPicture.h"

#include "platform/drawing/ClassicPainter.h"
#include "platform/windows/FrameInsets.h"
#include "platform/windows/Window.h"

namespace platform {

Bitmap framedPicture(const Window& window, const Bitmap& content) {
    const StyleBits style = window.style();
    // The picture is the content grown by the style's insets, first filled with the button face
    // colour.
    const FrameInsets insets = frameInsets(style, 0);
    Bitmap picture(content.width() + insets.left + insets.right,
                   content.height() + insets.top + insets.bottom, classic::ButtonFace);
    DeviceContext dc(picture);
    classic::FrameKind kind = classic::FrameKind::None;
    // The first match wins: a sizing frame over a modal frame over a plain border, and none if no
    // bit is set.
    if (style & WS_THICKFRAME) {
        kind = classic::FrameKind::Sizing;
    } else if (style & DS_MODALFRAME) {
        kind = classic::FrameKind::DialogFrame;
    } else if (style & (WS_BORDER | WS_DLGFRAME)) {
        kind = classic::FrameKind::Border;
    }
    const Rect inside = classic::drawFrame(dc, picture.bounds(), kind);
    // WS_CAPTION is WS_BORDER together with WS_DLGFRAME, so both bits are required; either alone
    // only gives a border.
    if ((style & WS_CAPTION) == WS_CAPTION) {
        const Rect bar{inside.left, inside.top, inside.right, inside.top + CaptionHeight};
        classic::drawCaption(dc, bar, window.text(), (style & WS_SYSMENU) != 0);
    }
    // The content is copied last, at the insets' offset, so it lies over whatever the frame drew
    // inside.
    dc.bitBlt(insets.left, insets.top, content.width(), content.height(), content, 0, 0,
              RasterOp::SrcCopy);
    return picture;
}

} // namespace platform
