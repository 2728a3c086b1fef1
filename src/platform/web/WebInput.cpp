// The page's input turned into the layer's: the mouse goes to the window under it (or to the
// one it went down in while a button is held, or the capture), a press on a title bar moves
// that window, keys go to the window on top, and a hidden page minimises the game.
#include "platform/web/WebBackend.h"
#include "platform/windows/SystemMetrics.h"

#include <algorithm>

namespace platform::web {

namespace {

// How much of a title bar must stay on the page, so a window can always be moved back.
constexpr int KeptOnPage = 24;

} // namespace

NativeWindowId WebBackend::windowAt(Point screenPoint) const {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        const PageWindow& window = windows_.at(*it);
        if (window.isShown() && window.info().outer.contains(screenPoint)) {
            return *it;
        }
    }
    return 0;
}

NativeWindowId WebBackend::mainWindow() const {
    for (NativeWindowId id : order_) {
        const NativeWindowInfo& info = windows_.at(id).info();
        if (info.owner == 0 && !info.popup) {
            return id;
        }
    }
    return 0;
}

bool WebBackend::reachable(NativeWindowId id) const {
    if (modalStack_.empty()) {
        return true;
    }
    for (NativeWindowId at = id; at != 0;) {
        if (at == modalStack_.back()) {
            return true;
        }
        auto it = windows_.find(at);
        at = it == windows_.end() ? 0 : it->second.info().owner;
    }
    return false;
}

void WebBackend::push(InputEvent event) {
    // Moves of a title bar faster than the game follows them: only the latest place counts.
    if (event.type == InputType::Moved && !pending_.empty() &&
        pending_.back().type == InputType::Moved && pending_.back().window == event.window) {
        pending_.back() = std::move(event);
        return;
    }
    pending_.push_back(std::move(event));
}

void WebBackend::translate(const PageInput& input) {
    switch (input.type) {
    case PageInputType::MouseDown:
    case PageInputType::MouseUp:
    case PageInputType::MouseMove:
    case PageInputType::Wheel:
        translateMouse(input);
        return;
    case PageInputType::KeyDown:
    case PageInputType::KeyUp:
    case PageInputType::Text: {
        InputEvent event;
        event.type = input.type == PageInputType::KeyDown ? InputType::KeyDown
                     : input.type == PageInputType::KeyUp ? InputType::KeyUp
                                                          : InputType::Text;
        for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
            if (windows_.at(*it).isShown()) {
                event.window = *it;
                break;
            }
        }
        if (event.window == 0) {
            return;
        }
        event.virtualKey = input.virtualKey;
        event.modifiers = input.modifiers;
        event.text = input.text;
        push(std::move(event));
        return;
    }
    case PageInputType::Hidden:
    case PageInputType::Shown:
        translateVisibility(input.type == PageInputType::Hidden);
        return;
    case PageInputType::Resized:
        translateResize();
        return;
    }
}

void WebBackend::translateMouse(const PageInput& input) {
    if (titleDrag_) {
        moveByTitleBar(input.position);
        if (input.type == PageInputType::MouseUp) {
            titleDrag_.reset();
        }
        return;
    }
    NativeWindowId target = capture_ != 0 ? capture_ : pressed_;
    if (target == 0) {
        target = windowAt(input.position);
    }
    PageWindow* window = find(target);
    if (window == nullptr) {
        return;
    }
    const Rect& content = window->info().content;
    if (input.type == PageInputType::MouseDown && capture_ == 0 &&
        !content.contains(input.position)) {
        if (input.button == 0 && window->captionBar().contains(input.position) &&
            reachable(target) && window->state() == ShowState::Normal) {
            raise(target);
            titleDrag_ = TitleDrag{
                target, input.position, {window->info().outer.left, window->info().outer.top}};
        }
        return; // the frame takes no clicks of the game's
    }
    InputEvent event;
    event.window = target;
    event.position = {input.position.x - content.left, input.position.y - content.top};
    event.modifiers = input.modifiers;
    event.button = input.button == 2 ? MouseButton::Right : MouseButton::Left;
    switch (input.type) {
    case PageInputType::MouseDown:
        event.type = InputType::MouseDown;
        pressed_ = target;
        if (reachable(target)) {
            raise(target);
        }
        break;
    case PageInputType::MouseUp:
        event.type = InputType::MouseUp;
        pressed_ = 0;
        break;
    case PageInputType::Wheel:
        event.type = InputType::MouseWheel;
        event.wheelNotches = input.wheelNotches;
        break;
    default:
        event.type = InputType::MouseMove;
        event.button = MouseButton::None;
        break;
    }
    push(std::move(event));
}

void WebBackend::moveByTitleBar(Point screenPoint) {
    PageWindow* window = find(titleDrag_->window);
    if (window == nullptr) {
        titleDrag_.reset();
        return;
    }
    const Rect& outer = window->info().outer;
    Point corner{titleDrag_->startOuter.x + screenPoint.x - titleDrag_->grab.x,
                 titleDrag_->startOuter.y + screenPoint.y - titleDrag_->grab.y};
    corner.x = std::clamp(corner.x, KeptOnPage - outer.width(), screen_.width() - KeptOnPage);
    corner.y = std::clamp(corner.y, 0, std::max(0, screen_.height() - CaptionHeight));
    if (corner.x == outer.left && corner.y == outer.top) {
        return;
    }
    InputEvent event;
    event.type = InputType::Moved;
    event.window = titleDrag_->window;
    event.position = corner;
    push(std::move(event));
}

void WebBackend::translateVisibility(bool hidden) {
    const NativeWindowId main = mainWindow();
    PageWindow* window = find(main);
    if (window == nullptr) {
        return;
    }
    InputEvent event;
    event.window = main;
    if (hidden) {
        if (minimisedForHiddenPage_ || !window->isShown()) {
            return;
        }
        minimisedForHiddenPage_ = window->state() == ShowState::Maximized;
        event.type = InputType::Minimize;
    } else {
        if (!minimisedForHiddenPage_) {
            return;
        }
        event.type = *minimisedForHiddenPage_ ? InputType::Maximize : InputType::Restore;
        minimisedForHiddenPage_.reset();
    }
    push(std::move(event));
}

void WebBackend::translateResize() {
    const Size before = screen_.size();
    const Size after = host_.screenSize();
    if (after == before) {
        repaint(screen_.bounds());
        return;
    }
    screen_ = Bitmap(after.cx, after.cy);
    dirty_ = {};
    repaint(screen_.bounds());
    // A maximised game keeps filling the page.
    const NativeWindowId main = mainWindow();
    if (PageWindow* window = find(main); window && window->state() == ShowState::Maximized) {
        InputEvent event;
        event.type = InputType::Resized;
        event.window = main;
        event.size = {window->info().content.width() + after.cx - before.cx,
                      window->info().content.height() + after.cy - before.cy};
        push(std::move(event));
    }
    keepDialogsOnPage();
}

void WebBackend::keepDialogsOnPage() {
    for (NativeWindowId id : order_) {
        keepOnPage(id, false);
    }
}

void WebBackend::keepOnPage(NativeWindowId id, bool onlyWhenTooLarge) {
    // A small or turned page may leave a window beyond its edges: a window that can be sized
    // is made as small as the page where it is larger, as a window manager does on a small
    // screen; then it comes back whole where it fits, its title bar on the page where not.
    const PageWindow& window = windows_.at(id);
    if (window.state() != ShowState::Normal) {
        return;
    }
    const Rect& outer = window.info().outer;
    Size size{outer.width(), outer.height()};
    const Size over{size.cx - screen_.width(), size.cy - screen_.height()};
    if (window.info().resizable && (over.cx > 0 || over.cy > 0)) {
        InputEvent event;
        event.type = InputType::Resized;
        event.window = id;
        event.size = {window.info().content.width() - std::max(0, over.cx),
                      window.info().content.height() - std::max(0, over.cy)};
        size = {std::min(size.cx, screen_.width()), std::min(size.cy, screen_.height())};
        push(std::move(event));
    } else if (onlyWhenTooLarge) {
        return;
    }
    const Point corner{std::clamp(outer.left, 0, std::max(0, screen_.width() - size.cx)),
                       std::clamp(outer.top, 0, std::max(0, screen_.height() - size.cy))};
    if (corner.x != outer.left || corner.y != outer.top) {
        InputEvent event;
        event.type = InputType::Moved;
        event.window = id;
        event.position = corner;
        push(std::move(event));
    }
}

} // namespace platform::web
