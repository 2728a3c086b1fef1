// What a top-level window shows: its client surface, the menu-bar strip above it and the
// overlays of open popup menus, composed for the backend.
#pragma once

#include "platform/Backend.h"
#include "platform/drawing/Bitmap.h"

#include <map>

namespace platform {

class TopLevelSurface : public NativeContent {
public:
    TopLevelSurface(Size clientSize, int menuBarHeight);

    Bitmap& client() { return client_; }
    Bitmap& strip() { return strip_; }
    // A new white picture: the window repaints its whole client after a change of size.
    void resizeClient(Size clientSize);
    // A menu bar that wraps onto more or fewer lines: the strip becomes `height` tall and
    // white, to be drawn again. Returns whether the height changed. A window without a menu
    // bar keeps none.
    bool setMenuBarHeight(int height);
    // The content areas to show again: where the layer's overlay was and where it is now
    // (either may be empty).
    struct OverlayChange {
        Rect before;
        Rect after;
    };
    OverlayChange setOverlay(int layer, Bitmap bitmap, Point contentPosition);

    Size contentSize() const override;
    int menuBarHeight() const override { return menuBarHeight_; }
    void compose(Bitmap& target) const override;
    void composeArea(ContentTarget& target, const Rect& area) const override;

private:
    struct Overlay {
        Bitmap bitmap;
        Point position;
    };
    int menuBarHeight_;
    Bitmap client_;
    Bitmap strip_;
    std::map<int, Overlay> overlays_;
};

} // namespace platform
