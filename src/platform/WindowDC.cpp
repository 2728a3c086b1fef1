// Device contexts on a window's client area within its top-level window's surface.
#include "platform/WindowDC.h"

#include "platform/Application.h"
#include "platform/EventLog.h"
#include "platform/Window.h"

namespace platform {

namespace {

// Returns the window's visible part in top-level coordinates. An optional extra clip comes in
// client coordinates, so it is first moved by the client's origin and then intersected with that
// part.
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

WindowDC::WindowDC(Window& window, std::optional<Rect> clip)
    : DeviceContext(window.surface(),
                    Point{window.clientRectInTopLevel().left, window.clientRectInTopLevel().top},
                    clipFor(window, clip)),
      window_(&window) {}

// Presents only the drawn part, shifted down by the menu bar's height because the top-level
// content has its menu strip above the client. A context that drew nothing presents nothing.
WindowDC::~WindowDC() {
    Rect dirty = dirtyRect();
    if (dirty.isEmpty()) {
        return;
    }
    Window& top = window_->topLevel();
    offsetRect(dirty, 0, top.menuBarHeight());
    top.presentContent(dirty);
}

// Only inversions on the main window are logged, and none are logged while no application is
// current.
void WindowDC::invertRect(const Rect& rect) {
    DeviceContext::invertRect(rect);
    Application* app = Application::currentOrNull();
    if (app && window_ == app->mainWindow()) {
        logEvent("invert " + std::to_string(rect.left) + " " + std::to_string(rect.top) + " " +
                 std::to_string(rect.width()) + " " + std::to_string(rect.height()));
    }
}

} // namespace platform
