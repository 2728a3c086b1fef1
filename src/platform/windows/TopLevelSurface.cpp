// Composition of a top-level window's content.
#include "platform/windows/TopLevelSurface.h"

#include "platform/drawing/DeviceContext.h"

#include <algorithm>

namespace platform {

// Negative sizes clamp to zero. With no menu bar, the strip is zero wide. The content is the strip
// on top, with the client below it.
TopLevelSurface::TopLevelSurface(Size clientSize, int menuBarHeight)
    : menuBarHeight_(menuBarHeight),
      client_(std::max(clientSize.cx, 0), std::max(clientSize.cy, 0), colors::White),
      strip_(menuBarHeight > 0 ? std::max(clientSize.cx, 0) : 0, menuBarHeight, colors::White) {}

void TopLevelSurface::resizeClient(Size clientSize) {
    Size size{std::max(clientSize.cx, 0), std::max(clientSize.cy, 0)};
    // An unchanged size keeps the client's picture.
    if (size == client_.size()) {
        return;
    }
    // A change of size repaints the whole client, so the old picture goes before the new one
    // is made: a window the window manager resizes as it maximises it never holds two.
    client_ = Bitmap();
    client_ = Bitmap(size.cx, size.cy, colors::White);
    // The strip keeps its old pixels from the left. A wider strip gets white on the right, and a
    // narrower one is cropped.
    if (menuBarHeight_ > 0 && strip_.width() != size.cx) {
        Bitmap strip(size.cx, menuBarHeight_, colors::White);
        DeviceContext(strip).bitBlt(0, 0, strip_.width(), strip_.height(), strip_, 0, 0,
                                    RasterOp::SrcCopy);
        strip_ = std::move(strip);
    }
}

bool TopLevelSurface::setMenuBarHeight(int height) {
    // A surface made without a menu bar never gains one. True means the strip was recreated blank
    // and needs drawing.
    if (menuBarHeight_ == 0 || height <= 0 || height == menuBarHeight_) {
        return false;
    }
    menuBarHeight_ = height;
    strip_ = Bitmap(client_.width(), height, colors::White);
    return true;
}

namespace {

// This is the bitmap's rectangle in content coordinates.
Rect placed(const Bitmap& bitmap, Point at) {
    return {at.x, at.y, at.x + bitmap.width(), at.y + bitmap.height()};
}

// Copies the part of `source`, placed at `at`, that lies in `area`.
void copyClipped(ContentTarget& target, const Bitmap& source, Point at, const Rect& area) {
    Rect visible;
    // Nothing is copied when the bitmap lies wholly outside the area.
    if (!intersectRect(visible, placed(source, at), area)) {
        return;
    }
    Rect from = visible;
    // This turns content coordinates into source coordinates. For example, a client at (0,20) with
    // visible (10,30)-(50,40) reads from (10,10)-(50,20).
    offsetRect(from, -at.x, -at.y);
    target.copy(source, from, {visible.left, visible.top});
}

class BitmapTarget : public ContentTarget {
public:
    explicit BitmapTarget(Bitmap& bitmap) : dc_(bitmap) {}
    void copy(const Bitmap& source, const Rect& from, Point at) override {
        dc_.bitBlt(at.x, at.y, from.width(), from.height(), source, from.left, from.top,
                   RasterOp::SrcCopy);
    }

private:
    DeviceContext dc_;
};

} // namespace

TopLevelSurface::OverlayChange TopLevelSurface::setOverlay(int layer, Bitmap bitmap,
                                                           Point contentPosition) {
    OverlayChange change;
    // The old placement is reported even when the layer is being removed, so its area gets
    // repainted.
    if (const auto old = overlays_.find(layer); old != overlays_.end()) {
        change.before = placed(old->second.bitmap, old->second.position);
    }
    // An empty bitmap removes the layer, and only `before` is set.
    if (bitmap.isEmpty()) {
        overlays_.erase(layer);
        return change;
    }
    change.after = placed(bitmap, contentPosition);
    overlays_[layer] = Overlay{std::move(bitmap), contentPosition};
    return change;
}

Size TopLevelSurface::contentSize() const {
    // For example, a 300 x 200 client under a 20-pixel menu bar gives 300 x 220.
    return {client_.width(), client_.height() + menuBarHeight_};
}

void TopLevelSurface::compose(Bitmap& target) const {
    BitmapTarget whole(target);
    composeArea(whole, target.bounds());
}

void TopLevelSurface::composeArea(ContentTarget& target, const Rect& area) const {
    // The strip and client are copied first, so the overlays land over them.
    if (menuBarHeight_ > 0) {
        copyClipped(target, strip_, {0, 0}, area);
    }
    // The client sits below the strip, offset by its height.
    copyClipped(target, client_, {0, menuBarHeight_}, area);
    for (const auto& [layer, overlay] : overlays_) {
        copyClipped(target, overlay.bitmap, overlay.position, area);
    }
}

} // namespace platform
