// The desktop window of one top-level window.
#include "platform/sdl/DesktopWindow.h"

#include "platform/desktop/OwedArea.h"
#include "platform/sdl/SurfaceBlit.h"
#include "platform/sdl/X11Access.h"
#include "platform/sdl/X11WindowHints.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

namespace platform::sdl {

namespace {

Uint32 windowFlags(const NativeWindowInfo& info) {
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (info.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (!info.caption) {
        flags |= SDL_WINDOW_BORDERLESS;
    }
    // A popup that is not a dialog (the hint window) is a tool window of its owner: no
    // taskbar entry of its own.
    if (info.popup && !info.dialogFrame && info.owner != 0) {
        flags |= SDL_WINDOW_UTILITY;
    }
    return flags;
}

// How long after showing a window the window manager may still be placing it by itself.
constexpr Uint64 WindowManagerPlacingMs = 2000;

Point topLeft(const Rect& rect) {
    return {rect.left, rect.top};
}

} // namespace

namespace {

// The frame a window manager puts around our captioned windows, as last learned from one of
// them; all of them get the same frame.
Point& learnedFrame() {
    static Point frame;
    return frame;
}

} // namespace

DesktopWindow::DesktopWindow(NativeWindowId id, const NativeWindowInfo& info,
                             const ScreenMapping& mapping)
    : id_(id), info_(info), mapping_(mapping) {
    placedAt_ = mapping_.toDesktop(topLeft(info.content));
    placedSize_ = mapping_.toDesktop(Size{info.content.width(), info.content.height()});
    // A new captioned window is placed by its frame: allow for the frame the others have.
    const Point frame = info.caption ? learnedFrame() : Point{0, 0};
    window_.reset(SDL_CreateWindow(info.title.c_str(), placedAt_.x - frame.x, placedAt_.y - frame.y,
                                   std::max(placedSize_.cx, 1), std::max(placedSize_.cy, 1),
                                   windowFlags(info)));
    if (!window_) {
        throw std::runtime_error("cannot make the window \"" + info.title +
                                 "\": " + SDL_GetError());
    }
    describeToWindowManager(window_.get(), info);
    if (const auto x11 = x11HandlesOf(window_.get())) {
        x11Window_ = x11->window;
    }
}

void DesktopWindow::setTitle(const std::string& title) {
    info_.title = title;
    SDL_SetWindowTitle(window_.get(), title.c_str());
}

void DesktopWindow::place(const Rect& outer, const Rect& content) {
    const bool sized =
        content.width() != info_.content.width() || content.height() != info_.content.height();
    info_.outer = outer;
    info_.content = content;
    if (state_ == ShowState::Maximized || state_ == ShowState::Minimized) {
        // The desktop owns the place of a maximised or iconic window; ours is the one it
        // goes back to, which the desktop keeps itself.
        surfaceStale_ = surfaceStale_ || sized;
        return;
    }
    const Point wanted = mapping_.toDesktop(topLeft(content));
    const bool whereTheDesktopRestoredIt = restoredByDesktop_ && wanted == placedAt_;
    restoredByDesktop_ = false;
    placedAt_ = wanted;
    if (whereTheDesktopRestoredIt) {
        // Moving it again would go by the frame SDL knew while it was maximised, which the
        // window manager has not yet told it has changed: the window would creep by the
        // difference at every restore.
    } else if (state_ == ShowState::Hidden) {
        // SDL keeps a wrong idea of a hidden window's place when it is moved before the
        // desktop has mapped it (twice the place asked for, under a window manager), and
        // later moves then follow that idea: the place is given once the window shows.
        positionPending_ = true;
    } else {
        moveContentTo(placedAt_);
    }
    if (sized) {
        placedSize_ = mapping_.toDesktop(Size{content.width(), content.height()});
        SDL_SetWindowSize(window_.get(), std::max(placedSize_.cx, 1), std::max(placedSize_.cy, 1));
        surfaceStale_ = true;
    }
}

void DesktopWindow::noteState(ShowState state) {
    if (state_ == ShowState::Normal && state != ShowState::Normal) {
        normalPlace_ = placedAt_;
    }
    if (state == ShowState::Normal &&
        (state_ == ShowState::Maximized || state_ == ShowState::Minimized) && normalPlace_) {
        placedAt_ = *normalPlace_;
        restoredByDesktop_ = true;
    }
    state_ = state;
}

void DesktopWindow::show(ShowState state) {
    SDL_Window* window = window_.get();
    if (state_ == ShowState::Normal && state != ShowState::Normal) {
        normalPlace_ = placedAt_;
    }
    if (state_ == ShowState::Hidden && state != ShowState::Hidden && !info_.resizable) {
        holdSizeForWindowManager(window, placedSize_);
    }
    switch (state) {
    case ShowState::Hidden:
        SDL_HideWindow(window);
        break;
    case ShowState::Normal:
        if (state_ == ShowState::Minimized || state_ == ShowState::Maximized) {
            SDL_RestoreWindow(window);
        }
        SDL_ShowWindow(window);
        uncoverWorkArea();
        break;
    case ShowState::Minimized:
        SDL_ShowWindow(window);
        SDL_MinimizeWindow(window);
        break;
    case ShowState::Maximized:
        SDL_ShowWindow(window);
        SDL_MaximizeWindow(window);
        break;
    }
    if (positionPending_ && state != ShowState::Hidden) {
        positionPending_ = false;
        moveContentTo(placedAt_);
    }
    if (state == ShowState::Maximized && !desktopMaximises(window)) {
        coverWorkArea();
    }
    if (state_ == ShowState::Hidden && state != ShowState::Hidden) {
        unsettledPlaceUntil_ = SDL_GetTicks64() + WindowManagerPlacingMs;
        // Drawn once the desktop's answers to the showing (its size, its exposure) are in,
        // so that the first picture goes to the surface of the final size.
        drawWhenSettled_ = true;
    }
    state_ = state;
}

bool DesktopWindow::learnFrame(bool evenMaximized) {
    int top = 0;
    int left = 0;
    const bool shownNormally =
        state_ == ShowState::Normal || (evenMaximized && state_ == ShowState::Maximized);
    if (!info_.caption || !shownNormally ||
        SDL_GetWindowBordersSize(window_.get(), &top, &left, nullptr, nullptr) != 0 ||
        (top == 0 && left == 0)) {
        return false;
    }
    learnedFrame() = Point{left, top};
    return true;
}

void DesktopWindow::moveContentTo(Point desktopContentPosition) {
    Point request = desktopContentPosition;
    if (info_.caption) {
        // A window manager puts its frame, not our content, where a new window is asked to
        // go; SDL allows for the frame itself only once it knows this window's frame. Until
        // then, allow for the frame the other windows have, or a window reopened at its
        // saved place would creep down by a caption's height each time.
        if (!learnFrame()) {
            request.x -= learnedFrame().x;
            request.y -= learnedFrame().y;
        }
    }
    SDL_SetWindowPosition(window_.get(), request.x, request.y);
}

void DesktopWindow::coverWorkArea() {
    SDL_Window* window = window_.get();
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &area) != 0) {
        return;
    }
    maximisedByUs_ = true;
    // The new place and size come back from the desktop as a move and a resize, which the
    // layer takes as it takes a window manager's: the table then fills all of it.
    SDL_SetWindowPosition(window, area.x, area.y);
    SDL_SetWindowSize(window, area.w, area.h);
}

void DesktopWindow::uncoverWorkArea() {
    if (!maximisedByUs_) {
        return;
    }
    maximisedByUs_ = false;
    // The layer has given the normal place already; it is ours to go back to.
    placedAt_ = mapping_.toDesktop(topLeft(info_.content));
    placedSize_ = mapping_.toDesktop(Size{info_.content.width(), info_.content.height()});
    SDL_SetWindowSize(window_.get(), std::max(placedSize_.cx, 1), std::max(placedSize_.cy, 1));
    SDL_SetWindowPosition(window_.get(), placedAt_.x, placedAt_.y);
    surfaceStale_ = true;
}

void DesktopWindow::raiseWithoutFocus() {
    if (const auto x11 = x11HandlesOf(window_.get())) {
        XRaiseWindow(x11->display, x11->window);
        XFlush(x11->display);
    }
    // Other desktops keep no stacking order we could set without taking the keyboard.
}

SDL_Surface* DesktopWindow::surface() {
    SDL_Surface* current = SDL_GetWindowSurface(window_.get());
    if (current != lastSurface_ ||
        (current && (current->w != lastSurfaceSize_.cx || current->h != lastSurfaceSize_.cy))) {
        surfaceStale_ = true;
        lastSurface_ = current;
        lastSurfaceSize_ = current ? Size{current->w, current->h} : Size{};
    }
    return current;
}

namespace {

// Composition straight into the desktop surface, enlarged on the way.
class SurfaceTarget : public ContentTarget {
public:
    SurfaceTarget(SDL_Surface& surface, int scale) : surface_(surface), scale_(scale) {}
    void copy(const Bitmap& source, const Rect& from, Point at) override {
        blitScaled(source, from, at, scale_, surface_);
    }

private:
    SDL_Surface& surface_;
    int scale_;
};

// A new surface holds nothing yet: whatever the content does not cover is white.
void whitenBeyond(SDL_Surface& surface, int width, int height) {
    const Uint32 white = SDL_MapRGB(surface.format, 255, 255, 255);
    if (surface.w > width) {
        const SDL_Rect right{width, 0, surface.w - width, surface.h};
        SDL_FillRect(&surface, &right, white);
    }
    if (surface.h > height) {
        const SDL_Rect below{0, height, std::min(width, surface.w), surface.h - height};
        SDL_FillRect(&surface, &below, white);
    }
}

} // namespace

X11Presenter* DesktopWindow::x11Presenter() {
    if (!x11PresenterChecked_) {
        x11PresenterChecked_ = true;
        x11Presenter_ = x11PresenterFor(window_.get());
    }
    return x11Presenter_.get();
}

void DesktopWindow::present(const Rect& changed) {
    if (info_.source == nullptr) {
        return;
    }
    if (state_ == ShowState::Hidden) {
        // Nothing shows it: drawn whole when the window is shown, at its final size.
        surfaceStale_ = true;
        return;
    }
    const Size size = info_.source->contentSize();
    const Rect whole{0, 0, size.cx, size.cy};
    X11Presenter* x11 = x11Presenter();
    if (x11 == nullptr) {
        Rect area;
        if (intersectRect(area, surfaceStale_ ? whole : changed, whole)) {
            presentThroughSurface(area);
        }
        return;
    }
    if (surfaceStale_) {
        // The window shows nothing of ours: all of it is owed, drawn by the layer's presents
        // that follow (a first paint presents all of it, part by part) or else once the layer
        // is idle, rather than drawn whole now and again by the paint.
        owedArea_ = whole;
        drawingFrom_.reset();
        // Each exposure noted so far was read before the requests that draw it all, whether
        // the server said where (a maximised window's first picture would otherwise be sent
        // twice: 8 MB more through the socket before the game is idle).
        exposedArea_ = Rect{};
        exposedSinceDrawing_ = false;
        exposureAlreadyDrawn_ = false;
    }
    Rect area;
    std::optional<std::uint32_t> firstRequest;
    if (intersectRect(area, changed, whole)) {
        firstRequest = x11->present(*info_.source, area, mapping_.scale);
        owedArea_ = desktop::withoutBand(owedArea_, area);
    }
    if (surfaceStale_) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_.get(), &width, &height);
        const auto whitening = x11->whitenBeyond(
            Size{size.cx * mapping_.scale, size.cy * mapping_.scale}, Size{width, height});
        firstRequest = firstRequest ? firstRequest : whitening;
        surfaceStale_ = false;
    }
    if (!drawingFrom_) {
        drawingFrom_ = firstRequest;
    }
}

void DesktopWindow::presentThroughSurface(const Rect& area) {
    SDL_Surface* target = surface();
    if (target == nullptr) {
        return;
    }
    const Size size = info_.source->contentSize();
    SurfaceTarget into(*target, mapping_.scale);
    info_.source->composeArea(into, area);
    if (surfaceStale_) {
        whitenBeyond(*target, size.cx * mapping_.scale, size.cy * mapping_.scale);
        SDL_UpdateWindowSurface(window_.get());
        surfaceStale_ = false;
        return;
    }
    const int scale = mapping_.scale;
    SDL_Rect written{area.left * scale, area.top * scale, area.width() * scale,
                     area.height() * scale};
    const SDL_Rect onSurface{0, 0, target->w, target->h};
    if (SDL_IntersectRect(&written, &onSurface, &written) == SDL_TRUE) {
        SDL_UpdateWindowSurfaceRects(window_.get(), &written, 1);
    }
}

void DesktopWindow::noteExposedArea(const Rect& pixels, std::optional<std::uint32_t> afterRequest) {
    // Request numbers wrap around: the nearer way round tells which came first. Whatever the
    // drawing has not reached yet is still owed.
    if (afterRequest && drawingFrom_ &&
        static_cast<std::int32_t>(*afterRequest - *drawingFrom_) < 0) {
        exposureAlreadyDrawn_ = true;
        return;
    }
    exposedArea_ = unionRect(exposedArea_, pixels);
}

bool DesktopWindow::drawIfShownUndrawn() {
    if (!drawWhenSettled_ && (owedArea_.isEmpty() || state_ == ShowState::Hidden)) {
        return false;
    }
    const Rect uncovered = exposedArea_;
    exposedArea_ = Rect{};
    // Uncovered, and the server did not say where (or SDL did not pass that on).
    const bool uncoveredSomewhere =
        exposedSinceDrawing_ && uncovered.isEmpty() && !exposureAlreadyDrawn_;
    exposedSinceDrawing_ = false;
    exposureAlreadyDrawn_ = false;
    const int scale = mapping_.scale;
    const Size content = info_.source != nullptr ? info_.source->contentSize() : Size{};
    const Rect contentPixels{0, 0, content.cx * scale, content.cy * scale};
    Rect inside;
    const bool onlyContent = intersectRect(inside, uncovered, contentPixels) && inside == uncovered;
    // Whole content pixels around the uncovered desktop pixels.
    const Rect uncoveredContent{uncovered.left / scale, uncovered.top / scale,
                                (uncovered.right + scale - 1) / scale,
                                (uncovered.bottom + scale - 1) / scale};
    if (x11Presenter() != nullptr && !surfaceStale_ && state_ != ShowState::Hidden &&
        (onlyContent || (uncovered.isEmpty() && !uncoveredSomewhere))) {
        // What the last drawing did not reach yet, and what the server reported uncovered
        // after it began.
        drawWhenSettled_ = false;
        const Rect owed = unionRect(owedArea_, onlyContent ? uncoveredContent : Rect{});
        if (owed.isEmpty()) {
            return false;
        }
        present(owed);
        return true;
    }
    if (!onlyContent || surfaceStale_ || x11Presenter() == nullptr) {
        // The whole window: its size or surface changed, or nobody said what was uncovered.
        redrawAll();
        return true;
    }
    drawWhenSettled_ = false;
    present(uncoveredContent);
    return true;
}

void DesktopWindow::redrawAll() {
    drawWhenSettled_ = false;
    if (state_ == ShowState::Hidden) {
        return;
    }
    if (x11Presenter() != nullptr) {
        // Nothing of the picture is kept on the desktop's side: it is sent again whole.
        surfaceStale_ = true;
        present(Rect{0, 0, INT_MAX / 2, INT_MAX / 2});
        return;
    }
    if (surface() == nullptr) {
        return;
    }
    if (surfaceStale_) {
        present(Rect{0, 0, INT_MAX / 2, INT_MAX / 2});
        return;
    }
    SDL_UpdateWindowSurface(window_.get());
}

std::optional<Point> DesktopWindow::outerPositionIfMovedByUser(Point desktopContentPosition) {
    if (desktopContentPosition == placedAt_) {
        unsettledPlaceUntil_ = 0;
        return std::nullopt;
    }
    if (state_ == ShowState::Normal && SDL_GetTicks64() < unsettledPlaceUntil_) {
        // A window manager may map a new window where it was made, before our first move
        // reaches it, and drop that move; the player has not moved it yet. Taking the place
        // as the player's would keep the wrong place, and save it where the game saves one.
        unsettledPlaceUntil_ = 0;
        moveContentTo(placedAt_);
        return std::nullopt;
    }
    placedAt_ = desktopContentPosition;
    const Point content = mapping_.toLayer(desktopContentPosition);
    return Point{content.x - (info_.content.left - info_.outer.left),
                 content.y - (info_.content.top - info_.outer.top)};
}

std::optional<Size> DesktopWindow::contentSizeIfResizedByUser(Size desktopSize) {
    // Whoever resized it, SDL makes a new, empty surface for the new size.
    surfaceStale_ = true;
    if (desktopSize == placedSize_) {
        return std::nullopt;
    }
    placedSize_ = desktopSize;
    return mapping_.toLayer(desktopSize);
}

} // namespace platform::sdl
