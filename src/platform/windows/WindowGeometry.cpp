// Window geometry: outer and client rectangles, coordinates, moving, and the show states with
// their WM_SIZE and WM_MOVE.
#include "platform/Application.h"
#include "platform/TextCase.h"
#include "platform/windows/FrameInsets.h"
#include "platform/windows/TopLevelSurface.h"
#include "platform/windows/Window.h"

#include <algorithm>
#include <optional>

namespace platform {

// A window without a surface, such as a child or one not yet created, reports no bar.
int Window::menuBarHeight() const {
    return surface_ ? surface_->menuBarHeight() : 0;
}

// Grows the client by the frame insets for the style and the current bar height. A maximize
// computes its outer rectangle with the same insets.
Rect Window::outerFromClient(const Rect& client) const {
    FrameInsets insets = frameInsets(attributes_.style, menuBarHeight());
    return {client.left - insets.left, client.top - insets.top, client.right + insets.right,
            client.bottom + insets.bottom};
}

Rect Window::clientFromOuter(const Rect& outer) const {
    FrameInsets insets = frameInsets(attributes_.style, menuBarHeight());
    Rect client{outer.left + insets.left, outer.top + insets.top, outer.right - insets.right,
                outer.bottom - insets.bottom};
    // A frame wider than the outer rectangle gives an empty client instead of a negative size. For
    // example, outer width 10 with insets 8 and 8 leaves right equal to left.
    client.right = std::max(client.right, client.left);
    client.bottom = std::max(client.bottom, client.top);
    return client;
}

// A child's clientOnScreenOrParent_ is in its parent's client coordinates and has no frame, so
// only the top-left is carried to the screen through the parents. A top-level's rectangle is
// already the client on the screen, grown here by the frame.
Rect Window::windowRect() const {
    if (isChild()) {
        Point topLeft = parent_ ? parent_->clientToScreen(
                                      {clientOnScreenOrParent_.left, clientOnScreenOrParent_.top})
                                : Point{clientOnScreenOrParent_.left, clientOnScreenOrParent_.top};
        return {topLeft.x, topLeft.y, topLeft.x + clientOnScreenOrParent_.width(),
                topLeft.y + clientOnScreenOrParent_.height()};
    }
    return outerFromClient(clientOnScreenOrParent_);
}

Rect Window::clientRect() const {
    return {0, 0, clientOnScreenOrParent_.width(), clientOnScreenOrParent_.height()};
}

// Each level adds its own offset and recurses into the parent. The chain stops at a window that is
// not a child or has no parent, whose rectangle is in screen coordinates.
Point Window::clientToScreen(Point p) const {
    Point moved{p.x + clientOnScreenOrParent_.left, p.y + clientOnScreenOrParent_.top};
    if (isChild() && parent_) {
        return parent_->clientToScreen(moved);
    }
    return moved;
}

Point Window::screenToClient(Point p) const {
    Point origin = clientToScreen({0, 0});
    return {p.x - origin.x, p.y - origin.y};
}

// Top-level coordinates are the top-level's client coordinates: the top-level itself sits at 0,0,
// and each child adds its offset inside its parent.
Rect Window::clientRectInTopLevel() const {
    if (!isChild() || !parent_) {
        return clientRect();
    }
    Rect parentRect = parent_->clientRectInTopLevel();
    Rect rect = clientOnScreenOrParent_;
    offsetRect(rect, parentRect.left, parentRect.top);
    return rect;
}

// Intersecting with each ancestor's clip cuts away any part of a child that lies outside its
// parents. A child wholly outside gets an empty clip.
Rect Window::visibleClipInTopLevel() const {
    Rect rect = clientRectInTopLevel();
    if (isChild() && parent_) {
        Rect clipped;
        intersectRect(clipped, rect, parent_->visibleClipInTopLevel());
        return clipped;
    }
    return rect;
}

namespace {

// Static texts let the mouse through to their parent, as they always have: a press on the
// table's status line counts as a press on the table, and a label never swallows a click.
bool isTransparentToMouse(const Window& child) {
    return equalIgnoringCase(child.className(), "STATIC");
}

} // namespace

// clientPoint is in this window's client coordinates. The search recurses into the hit child with
// the point made relative to it and returns the deepest match. It returns this window when no
// created, visible, enabled, non-static child contains the point.
Window& Window::childWindowFromPoint(Point clientPoint) {
    // Later children lie on top of earlier ones.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Window* child = *it;
        if (child->isChild() && child->isCreated() && child->visible_ && child->enabled_ &&
            !isTransparentToMouse(*child) && child->clientOnScreenOrParent_.contains(clientPoint)) {
            return child->childWindowFromPoint(
                {clientPoint.x - child->clientOnScreenOrParent_.left,
                 clientPoint.y - child->clientOnScreenOrParent_.top});
        }
    }
    return *this;
}

void Window::sendSize(SizeType type) {
    // A minimized window reports a 0 by 0 client.
    Size size = type == SizeType::Minimized
                    ? Size{}
                    : Size{clientOnScreenOrParent_.width(), clientOnScreenOrParent_.height()};
    handleMessage({WM_SIZE, static_cast<std::uintptr_t>(type), makeLParam(size.cx, size.cy)});
}

void Window::sendMove() {
    handleMessage(
        {WM_MOVE, 0, makeLParam(clientOnScreenOrParent_.left, clientOnScreenOrParent_.top)});
}

// Recomputes the bar height for a new outer width: insets without the bar give the width left for
// the bar. A menu tracker may then wrap the bar onto several lines. A window whose bar height is 0
// keeps no bar here.
void Window::fitMenuBarTo(const Rect& outer) {
    if (!surface_ || menuBarHeight() == 0) {
        return;
    }
    const FrameInsets insets = frameInsets(attributes_.style, 0);
    const int width = std::max(outer.width() - insets.left - insets.right, 0);
    surface_->setMenuBarHeight(menuTracker_ ? menuTracker_->barHeight(width) : MenuBarHeight);
}

// The bar is fitted first because clientFromOuter takes the bar height into its insets. A bar that
// rewraps changes the client height for the same outer rectangle.
void Window::setOuterRect(const Rect& outer) {
    const int barBefore = menuBarHeight();
    fitMenuBarTo(outer);
    const bool rewrapped = menuBarHeight() != barBefore;
    const Rect client = clientFromOuter(outer);
    bool resized = client.width() != clientOnScreenOrParent_.width() ||
                   client.height() != clientOnScreenOrParent_.height();
    clientOnScreenOrParent_ = client;
    if (surface_) {
        surface_->resizeClient({client.width(), client.height()});
        // The backend gets the outer rectangle and the content rectangle, which is the client
        // extended upward to take in the menu strip.
        Application::current().backend().moveWindow(handle_, windowRect(), [&] {
            Rect content = client;
            content.top -= menuBarHeight();
            return content;
        }());
        if (rewrapped && menuTracker_) {
            // An open menu would hang under a title that has moved.
            menuTracker_->cancel();
        }
        if ((resized || rewrapped) && menuTracker_) {
            menuTracker_->paintBar(surface_->strip());
            // Repaints and presents only the strip, at the top of the content.
            presentContent({0, 0, client.width(), menuBarHeight()});
        }
        if (rewrapped) {
            // The client picture now starts on another line of the content.
            const Size content = surface_->contentSize();
            presentContent({0, 0, content.cx, content.cy});
        }
    }
    // Only a size change invalidates and erases the whole client; a pure move keeps its picture.
    if (resized) {
        invalidate(std::nullopt, true);
    }
}

void Window::moveWindow(int x, int y, int width, int height, bool repaint) {
    // Before creation the values only seed the attributes used at creation, and no messages are
    // sent.
    if (!isCreated()) {
        attributes_.x = x;
        attributes_.y = y;
        attributes_.width = width;
        attributes_.height = height;
        return;
    }
    // Negative sizes are clamped to zero.
    Rect outer{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    Size oldSize{clientOnScreenOrParent_.width(), clientOnScreenOrParent_.height()};
    if (isChild()) {
        Rect old = clientOnScreenOrParent_;
        clientOnScreenOrParent_ = outer;
        // With repaint, the parent repaints both the old and the new area. invalidate passes each
        // area down into the children that overlap it. Otherwise the child repaints itself only
        // when its size changed.
        if (repaint && parent_ && visible_) {
            parent_->invalidate(old, true);
            parent_->invalidate(outer, true);
        } else if (oldSize != Size{outer.width(), outer.height()}) {
            invalidate(std::nullopt, true);
        }
    } else {
        setOuterRect(outer);
        // The place to restore to is taken only outside the minimized and maximized states. A move
        // made while in those states does not replace it.
        if (showState_ != ShowState::Minimized && showState_ != ShowState::Maximized) {
            restoreRect_ = windowRect();
        }
    }
    // WM_MOVE is sent on every move. WM_SIZE follows only when the client size changed.
    sendMove();
    if (oldSize != Size{clientOnScreenOrParent_.width(), clientOnScreenOrParent_.height()}) {
        sendSize(showState_ == ShowState::Maximized ? SizeType::Maximized : SizeType::Restored);
    }
}

// Owned popups (the hint window, an open dialog) go with their owner when it becomes an icon
// and come back with it. Their own state is untouched: only the desktop iconifies them, which
// (unlike hiding) lets a window manager keep their place.
void Window::showOwnedPopups(bool show) {
    // children_ also holds owned top-level popups, and only those are passed here. Each comes back
    // in its own remembered show state.
    Backend& backend = Application::current().backend();
    for (Window* owned : children_) {
        if (!owned->isChild() && owned->isCreated() && owned->visible_) {
            backend.showWindow(owned->handle_, show ? owned->showState_ : ShowState::Minimized);
        }
    }
}

void Window::showWindow(ShowCommand command) {
    if (!isCreated()) {
        // Any command but Hide marks the window to be shown at creation. Hide does not clear an
        // earlier WS_VISIBLE.
        if (command != ShowCommand::Hide) {
            attributes_.style |= WS_VISIBLE;
        }
        return;
    }
    Application& app = Application::current();
    // A child has no show states: every command but Hide shows it. Showing repaints the child, and
    // hiding repaints the area it leaves in its parent.
    if (isChild()) {
        bool show = command != ShowCommand::Hide;
        if (show == visible_) {
            return;
        }
        visible_ = show;
        if (show) {
            invalidate(std::nullopt, true);
        } else if (parent_) {
            parent_->invalidate(clientOnScreenOrParent_, true);
        }
        return;
    }
    Backend& backend = app.backend();
    switch (command) {
    case ShowCommand::Hide:
        if (visible_) {
            visible_ = false;
            showState_ = ShowState::Hidden;
            backend.showWindow(handle_, ShowState::Hidden);
        }
        break;
    case ShowCommand::Normal:
    case ShowCommand::Show:
    case ShowCommand::Restore: {
        // Already normal is a no-op. Leaving maximized restores the remembered rectangle before
        // the backend shows the window.
        ShowState was = showState_;
        if (was == ShowState::Normal) {
            break;
        }
        if (was == ShowState::Maximized) {
            setOuterRect(restoreRect_);
        }
        visible_ = true;
        showState_ = ShowState::Normal;
        backend.showWindow(handle_, ShowState::Normal);
        // Coming back from an icon or from maximized sends size and move. Only the way back from
        // an icon brings the owned popups back.
        if (was == ShowState::Minimized || was == ShowState::Maximized) {
            invalidate(std::nullopt, true);
            sendSize(SizeType::Restored);
            sendMove();
            if (was == ShowState::Minimized) {
                showOwnedPopups(true);
            }
        } else {
            invalidate(std::nullopt, true);
            // Coming out of hidden takes the keyboard focus only when nothing holds it.
            if (!app.keyboardFocus()) {
                setFocus();
            }
        }
        break;
    }
    case ShowCommand::Minimized:
        if (showState_ == ShowState::Minimized) {
            break;
        }
        // Taken only from the normal state, so minimizing a maximized window keeps the rectangle
        // from before the maximize.
        if (showState_ == ShowState::Normal) {
            restoreRect_ = windowRect();
        }
        visible_ = true;
        showState_ = ShowState::Minimized;
        backend.showWindow(handle_, ShowState::Minimized);
        // The popups follow their owner to an icon before WM_SIZE reports 0 by 0.
        showOwnedPopups(false);
        sendSize(SizeType::Minimized);
        break;
    case ShowCommand::Maximized: {
        if (showState_ == ShowState::Maximized) {
            break;
        }
        if (showState_ == ShowState::Normal) {
            restoreRect_ = windowRect();
        }
        bool wasHidden = !visible_;
        bool wasMinimized = showState_ == ShowState::Minimized;
        // The screen size is used only when the backend gives no area for maximized content.
        Size screen = backend.screenSize();
        FrameInsets insets = frameInsets(attributes_.style, menuBarHeight());
        Rect outer{-insets.left, -insets.left, screen.cx + insets.right, screen.cy + insets.bottom};
        // Only the top is grown by insets.top minus the bar height. With insets.top 30, a 20 bar
        // and content top 0, the outer top is -10. clientFromOuter then adds 30 back, so the
        // client starts at 20, just below the bar.
        if (const std::optional<Rect> content = backend.maximizedContent()) {
            // Taken as it is, so that the desktop does not resize the window again at once:
            // the picture would be made twice.
            outer = Rect{content->left - insets.left, content->top - (insets.top - menuBarHeight()),
                         content->right + insets.right, content->bottom + insets.bottom};
        }
        visible_ = true;
        showState_ = ShowState::Maximized;
        setOuterRect(outer);
        backend.showWindow(handle_, ShowState::Maximized);
        invalidate(std::nullopt, true);
        sendSize(SizeType::Maximized);
        sendMove();
        // As with restore, popups come back only when the window was an icon.
        if (wasMinimized) {
            showOwnedPopups(true);
        }
        if (wasHidden && !app.keyboardFocus()) {
            setFocus();
        }
        break;
    }
    }
}

void Window::enableWindow(bool enable) {
    // An unchanged state sends nothing. Before creation the flag is only stored, and no WM_ENABLE
    // is sent.
    if (enabled_ == enable) {
        return;
    }
    enabled_ = enable;
    if (isCreated()) {
        handleMessage({WM_ENABLE, enable ? 1u : 0u, 0});
    }
}

} // namespace platform
