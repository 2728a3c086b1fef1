// Composition of a top-level window's content.
#include "platform/TopLevelSurface.h"

#include "platform/DeviceContext.h"

#include <algorithm>

namespace platform {

// Negative sizes clamp to 0. With no menu bar the strip is 0 wide, and compose never draws it.
TopLevelSurface::TopLevelSurface(Size clientSize, int menuBarHeight)
    : menuBarHeight_(menuBarHeight),
      client_(std::max(clientSize.cx, 0), std::max(clientSize.cy, 0), colors::White),
      strip_(menuBarHeight > 0 ? std::max(clientSize.cx, 0) : 0, menuBarHeight, colors::White) {}

// Keeps what was drawn: the old client is copied to the top-left of the new one, so a growing side
// is white and a shrinking one is cut off. The strip is remade only when its width changes.
void TopLevelSurface::resizeClient(Size clientSize) {
    Size size{std::max(clientSize.cx, 0), std::max(clientSize.cy, 0)};
    if (size == client_.size()) {
        return;
    }
    Bitmap resized(size.cx, size.cy, colors::White);
    DeviceContext(resized).bitBlt(0, 0, client_.width(), client_.height(), client_, 0, 0,
                                  RasterOp::SrcCopy);
    client_ = std::move(resized);
    if (menuBarHeight_ > 0 && strip_.width() != size.cx) {
        Bitmap strip(size.cx, menuBarHeight_, colors::White);
        DeviceContext(strip).bitBlt(0, 0, strip_.width(), strip_.height(), strip_, 0, 0,
                                    RasterOp::SrcCopy);
        strip_ = std::move(strip);
    }
}

// An empty bitmap removes the layer's overlay; any other bitmap replaces whatever the layer held.
// contentPosition counts from the top of the strip.
void TopLevelSurface::setOverlay(int layer, Bitmap bitmap, Point contentPosition) {
    if (bitmap.isEmpty()) {
        overlays_.erase(layer);
        return;
    }
    overlays_[layer] = Overlay{std::move(bitmap), contentPosition};
}

Size TopLevelSurface::contentSize() const {
    return {client_.width(), client_.height() + menuBarHeight_};
}

// Draws the strip first, then the client menuBarHeight_ below it, then the overlays, which
// therefore cover both.
void TopLevelSurface::compose(Bitmap& target) const {
    DeviceContext dc(target);
    if (menuBarHeight_ > 0) {
        dc.bitBlt(0, 0, strip_.width(), strip_.height(), strip_, 0, 0, RasterOp::SrcCopy);
    }
    dc.bitBlt(0, menuBarHeight_, client_.width(), client_.height(), client_, 0, 0,
              RasterOp::SrcCopy);
    for (const auto& [layer, overlay] : overlays_) {
        dc.bitBlt(overlay.position.x, overlay.position.y, overlay.bitmap.width(),
                  overlay.bitmap.height(), overlay.bitmap, 0, 0, RasterOp::SrcCopy);
    }
}

} // namespace platform
