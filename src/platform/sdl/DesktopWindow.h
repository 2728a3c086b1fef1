// One desktop window showing one top-level window of the layer: its content composed from
// the layer's NativeContent, scaled, and presented rectangle by rectangle.
#pragma once

#include "platform/Backend.h"
#include "platform/desktop/DisplayScale.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/X11Presenter.h"

#include <cstdint>
#include <optional>

namespace platform::sdl {

using desktop::ScreenMapping;

class DesktopWindow {
public:
    // Makes the desktop window, hidden, at the place and size info asks for.
    DesktopWindow(NativeWindowId id, const NativeWindowInfo& info, const ScreenMapping& mapping);

    NativeWindowId id() const { return id_; }
    const NativeWindowInfo& info() const { return info_; }
    SDL_Window* sdlWindow() const { return window_.get(); }
    Uint32 sdlId() const { return SDL_GetWindowID(window_.get()); }
    ShowState showState() const { return state_; }

    void setTitle(const std::string& title);
    void setIcon(SDL_Surface& icon) { SDL_SetWindowIcon(window_.get(), &icon); }
    void place(const Rect& outer, const Rect& content);
    void show(ShowState state);
    // Puts the window over the others without giving it the keyboard.
    void raiseWithoutFocus();
    // The desktop changed the state itself (the user minimised, restored or maximised).
    void noteState(ShowState state);

    // Reads `changed` (content units) again from the layer and puts it on the screen.
    void present(const Rect& changed);
    // The desktop asks for the window to be drawn again (uncovered, or its surface remade).
    void redrawAll();
    // Part of the window was uncovered: drawn again once the desktop's events are handled,
    // only the parts noted (desktop pixels) when the desktop said which.
    void exposed() {
        drawWhenSettled_ = true;
        exposedSinceDrawing_ = true;
    }
    // Notes uncovered desktop pixels. On X11 the server numbers its report by the last request
    // it had handled (afterRequest): what it reported before the window's drawing since it last
    // showed nothing of ours is drawn over by that drawing, not drawn again.
    void noteExposedArea(const Rect& pixels,
                         std::optional<std::uint32_t> afterRequest = std::nullopt);
    // Draws what the window still owes the desktop once the layer is idle: all of it once
    // shown, what the layer's drawing since it was shown has not reached, or what was
    // uncovered; returns whether it drew.
    bool drawIfShownUndrawn();
    // Whether the window's pictures go to the X server without SDL's window surface.
    bool drawsStraightToX11() { return x11Presenter() != nullptr; }
    // The X window, 0 when the desktop is not X11.
    unsigned long x11Window() const { return x11Window_; }

    // Where the desktop says the window is, as layer events would say it; nothing when it
    // is where we put it ourselves (so our own moves do not come back as the user's).
    std::optional<Point> outerPositionIfMovedByUser(Point desktopContentPosition);
    std::optional<Size> contentSizeIfResizedByUser(Size desktopSize);

    // Notes the window manager's frame of this window when SDL knows it; whether it did. A
    // maximised window's frame is often thinner than the others': it is taken only when
    // asked for, where no window in its normal state knows one.
    bool learnFrame(bool evenMaximized = false);

private:
    // Asks SDL where to put the window so that its content lands at the given place.
    void moveContentTo(Point desktopContentPosition);
    // Does what a window manager does to a maximised window where there is none: its content
    // covers the work area from its top-left corner; and puts it back on restoring.
    void coverWorkArea();
    void uncoverWorkArea();
    SDL_Surface* surface();
    X11Presenter* x11Presenter();
    // The SDL path for desktops where there is no X11 presenter.
    void presentThroughSurface(const Rect& area);

    NativeWindowId id_;
    NativeWindowInfo info_;
    ScreenMapping mapping_;
    SdlWindowPtr window_;
    // Shows the content on X11 without SDL's window surface; asked for at the first present.
    std::unique_ptr<X11Presenter> x11Presenter_; // declared after the window: gone before it
    bool x11PresenterChecked_ = false;
    ShowState state_ = ShowState::Hidden;
    bool surfaceStale_ = true;
    bool drawWhenSettled_ = false;
    bool exposedSinceDrawing_ = false;  // the desktop said something was uncovered
    bool exposureAlreadyDrawn_ = false; // and the server's report of it came before our drawing
    Rect exposedArea_; // desktop pixels uncovered since the last drawing, empty if unknown
    // On X11, once the window showed nothing of ours (shown, resized): the first request of
    // the drawing since, and the content (content units) that drawing has not reached yet.
    std::optional<std::uint32_t> drawingFrom_;
    Rect owedArea_;
    unsigned long x11Window_ = 0;
    const SDL_Surface* lastSurface_ = nullptr; // to notice when SDL made a new one
    Size lastSurfaceSize_;
    Point placedAt_;               // desktop position of the content we asked for last
    bool positionPending_ = false; // placedAt_ still to be given to the desktop on showing
    // Where the content was when the window last left its normal state: the place the desktop
    // itself puts it back when it restores the window.
    std::optional<Point> normalPlace_;
    bool restoredByDesktop_ = false; // and the desktop just did, with nothing placed since
    // Until when (SDL ticks) a newly shown window may still be where the window manager put it
    // while taking it in, rather than where we asked for it: not yet seen at placedAt_.
    Uint64 unsettledPlaceUntil_ = 0;
    Size placedSize_;            // desktop size we asked for last
    bool maximisedByUs_ = false; // covering the work area, with no window manager to do it
};

} // namespace platform::sdl
