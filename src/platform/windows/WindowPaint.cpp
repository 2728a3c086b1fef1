// The paint cycle: update regions, erasing with the class brush, WM_PAINT with the update
// rectangle; and the top-level surface with its menu strip and overlays.
#include "platform/Application.h"
#include "platform/windows/TopLevelSurface.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowDC.h"

#include <stdexcept>

namespace platform {

// The area is clipped to the client rectangle and merged into the pending update. A requested
// erase stays requested until the next paint. The area is then passed to each visible created
// child it touches, in that child's coordinates. For a child at {10,10,50,50}, the area
// {0,0,20,20} becomes {0,0,10,10} for the child.
void Window::invalidate(std::optional<Rect> rect, bool erase) {
    if (!isCreated()) {
        return;
    }
    Rect area = clientRect();
    if (rect) {
        intersectRect(area, *rect, clientRect());
    }
    if (area.isEmpty()) {
        return;
    }
    updateRect_ = unionRect(updateRect_, area);
    eraseRequested_ = eraseRequested_ || erase;
    for (Window* child : children_) {
        if (!child->isChild() || !child->isCreated() || !child->visible_) {
            continue;
        }
        Rect common;
        if (intersectRect(common, area, child->clientOnScreenOrParent_)) {
            offsetRect(common, -child->clientOnScreenOrParent_.left,
                       -child->clientOnScreenOrParent_.top);
            child->invalidate(common, erase);
        }
    }
}

void Window::updateWindow() {
    if (!updateRect_.isEmpty()) {
        paintNow();
    }
}

// The pending state is cleared before the messages are sent, so invalidations made while painting
// wait for a later paint. The DC is clipped to the update area. Its destructor presents what was
// drawn when this method returns.
void Window::paintNow() {
    Rect update = updateRect_;
    bool erase = eraseRequested_;
    updateRect_ = {};
    eraseRequested_ = false;
    if (update.isEmpty() || !isCreated()) {
        return;
    }
    WindowDC dc(*this, update);
    if (erase) {
        // Both pointers point into this frame, so a handler may use them only during the call.
        handleMessage({WM_ERASEBKGND,
                       reinterpret_cast<std::uintptr_t>(static_cast<DeviceContext*>(&dc)),
                       reinterpret_cast<std::intptr_t>(&update)});
    }
    handleMessage({WM_PAINT, reinterpret_cast<std::uintptr_t>(static_cast<DeviceContext*>(&dc)),
                   reinterpret_cast<std::intptr_t>(&update)});
}

bool Window::onEraseBackground(DeviceContext& dc, const Rect& rect) {
    // A class without a background brush leaves the background alone and returns false.
    std::optional<Brush> brush = windowClass().background;
    if (!brush) {
        return false;
    }
    dc.fillRect(rect, *brush);
    return true;
}

void Window::onPaint(DeviceContext&, const Rect&) {}

WindowDC Window::getDC() {
    return WindowDC(*this);
}

// Every window in a tree draws into the top-level's client bitmap, so a window whose top-level is
// not created has no surface.
Bitmap& Window::surface() {
    Window& top = topLevel();
    if (!top.surface_) {
        throw std::logic_error("window \"" + top.attributes_.title +
                               "\" has no surface: it is not created");
    }
    return top.surface_->client();
}

Bitmap& Window::menuBarStrip() {
    Window& top = topLevel();
    if (!top.surface_) {
        throw std::logic_error("window \"" + top.attributes_.title +
                               "\" has no menu strip: it is not created");
    }
    return top.surface_->strip();
}

// Both the overlay's old place and its new place must be shown. Overlapping places are presented
// as one union, and places apart are presented separately so the gap between them is not sent.
void Window::setOverlay(int layer, Bitmap bitmap, Point contentPosition) {
    Window& top = topLevel();
    if (!top.surface_) {
        return;
    }
    const auto [before, after] =
        top.surface_->setOverlay(layer, std::move(bitmap), contentPosition);
    Rect common;
    if (intersectRect(common, before, after)) {
        top.presentContent(unionRect(before, after));
        return;
    }
    top.presentContent(before);
    top.presentContent(after);
}

void Window::setDrawingCover(DrawingCover* cover) {
    // Only the pointer is kept, on the top-level, where WindowDC lifts the cover and lays it
    // again.
    topLevel().cover_ = cover;
}

// contentRect is in content coordinates, with the menu strip at the top, and always goes out
// through the top-level's handle.
void Window::presentContent(const Rect& contentRect) {
    Window& top = topLevel();
    if (!top.isCreated() || contentRect.isEmpty()) {
        return;
    }
    Application::current().backend().present(top.handle_, contentRect);
}

} // namespace platform
