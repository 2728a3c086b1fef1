// Device contexts on a window's client area within its top-level window's surface.
#include "platform/windows/WindowDC.h"

#include "platform/Application.h"
#include "platform/EventLog.h"
#include "platform/windows/DrawingCover.h"
#include "platform/windows/TopLevelSurface.h"
#include "platform/windows/Window.h"

#include <utility>

namespace platform {

namespace {

// Starts from the window's clip in top-level coordinates. An extra clip arrives in client
// coordinates, so it is first shifted by the client origin and then intersected. For example, with
// the client origin at (10,20), an extra clip {0,0,5,5} becomes {10,20,15,25} before the
// intersection.
Rect clipFor(Window& window, const std::optional<Rect>& extra) {
    Rect clip = window.visibleClipInTopLevel();
    if (extra) {
        Rect inClient = *extra;
        Rect origin = window.clientRectInTopLevel();
        offsetRect(inClient, origin.left, origin.top);
        Rect both;
        intersectRect(both, clip, inClient);
        return both;
    }
    return clip;
}

} // namespace

// The context draws into the top-level bitmap with its origin at the client's top-left in
// top-level coordinates. DCs on one top-level nest through drawingsUnderCover_. The first DC lifts
// the cover, and only when a cover is set, it is not suspended and a surface exists. That DC also
// records what lifting changed. Later DCs only add to the count.
WindowDC::WindowDC(Window& window, std::optional<Rect> clip)
    : DeviceContext(window.surface(),
                    Point{window.clientRectInTopLevel().left, window.clientRectInTopLevel().top},
                    clipFor(window, clip)),
      window_(&window) {
    Window& top = window.topLevel();
    if (top.drawingsUnderCover_ > 0) {
        ++top.drawingsUnderCover_;
        return;
    }
    if (top.cover_ != nullptr && top.coverSuspensions_ == 0 && top.surface_) {
        top.liftedCover_ = top.cover_;
        top.drawingsUnderCover_ = 1;
        top.changedUnderCover_ = top.liftedCover_->lift(top.surface_->client());
    }
}

// Each DC adds what it drew to changedUnderCover_, and only the last one lays the cover again.
// That one presents everything drawn under the cover plus what laying it changed.
WindowDC::~WindowDC() {
    Rect dirty = dirtyRect();
    Window& top = window_->topLevel();
    if (top.drawingsUnderCover_ > 0) {
        top.changedUnderCover_ = unionRect(top.changedUnderCover_, dirty);
        if (--top.drawingsUnderCover_ > 0) {
            return;
        }
        // Clearing liftedCover_ lets the next outermost DC lift the cover again.
        DrawingCover* cover = std::exchange(top.liftedCover_, nullptr);
        if (top.surface_) {
            dirty = unionRect(top.changedUnderCover_, cover->layAgain(top.surface_->client()));
        }
        top.changedUnderCover_ = {};
    }
    if (dirty.isEmpty()) {
        return;
    }
    // The client picture sits below the menu strip in the content, so the rectangle moves down by
    // the bar height. With a 20-pixel bar, {0,0,10,10} is presented as {0,20,10,30}.
    offsetRect(dirty, 0, top.menuBarHeight());
    top.presentContent(dirty);
}

void WindowDC::invertRect(const Rect& rect) {
    DeviceContext::invertRect(rect);
    Application* app = Application::currentOrNull();
    // Logged only when an application exists and this DC is on its main window, as "invert left
    // top width height".
    if (app && window_ == app->mainWindow()) {
        logEvent("invert " + std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
                 std::to_string(rect.width()) + " " + std::to_string(rect.height()));
    }
}

} // namespace platform
