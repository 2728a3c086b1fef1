// The dragged image as a cover of the table window: lifted off the picture while anything
// else draws there, and laid again on what was drawn beneath it.
#include "platform/drawing/DeviceContext.h"
#include "window/DragState.h"
#include "window/Layout.h"

namespace mero {

namespace {

platform::Rect shownPart(const platform::Bitmap& surface, int x, int y) {
    platform::Rect shown;
    platform::intersectRect(shown, {x, y, x + CardWidth, y + CardHeight}, surface.bounds());
    return shown;
}

} // namespace

platform::Rect DragState::lift(platform::Bitmap& clientSurface) {
    if (saveUnder.isEmpty()) {
        return {};
    }
    platform::DeviceContext(clientSurface)
        .bitBlt(imageX, imageY, CardWidth, CardHeight, saveUnder, 0, 0,
                platform::RasterOp::SrcCopy);
    return shownPart(clientSurface, imageX, imageY);
}

platform::Rect DragState::layAgain(platform::Bitmap& clientSurface) {
    if (saveUnder.isEmpty() || cardImage.isEmpty()) {
        return {};
    }
    // Only the part on the picture is taken: off it, the save-under keeps what it knew.
    const platform::Rect shown = shownPart(clientSurface, imageX, imageY);
    if (!shown.isEmpty()) {
        platform::DeviceContext(saveUnder).bitBlt(
            shown.left - imageX, shown.top - imageY, shown.width(), shown.height(), clientSurface,
            shown.left, shown.top, platform::RasterOp::SrcCopy);
    }
    platform::DeviceContext(clientSurface)
        .bitBlt(imageX, imageY, CardWidth, CardHeight, cardImage, 0, 0,
                platform::RasterOp::SrcCopy);
    return shown;
}

} // namespace mero
