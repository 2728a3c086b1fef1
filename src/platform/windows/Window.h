// A window object: a top-level, popup or child window whose handler methods are chosen by
// message and command id, each with the default processing when not overridden.
#pragma once

#include "platform/Backend.h"
#include "platform/drawing/DeviceContext.h"
#include "platform/drawing/Geometry.h"
#include "platform/windows/Cursor.h"
#include "platform/windows/MenuTracker.h"
#include "platform/windows/Message.h"
#include "platform/windows/Styles.h"
#include "platform/windows/VirtualKeys.h"
#include "platform/windows/WindowClass.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class DrawingCover;
class WindowDC;
class TopLevelSurface;

// A window's handle: unique for the whole run, 0 for none.
using WindowHandle = std::uint32_t;

enum class ShowCommand { Hide, Normal, Minimized, Maximized, Restore, Show };

// What a window is made with. For a child window (WS_CHILD) x and y are in the parent's
// client coordinates; for any other window they are screen coordinates of the outer window.
struct WindowAttributes {
    std::string className; // "" for the default class
    std::string title;
    StyleBits style = 0;
    int x = CW_USEDEFAULT;
    int y = 0;
    int width = CW_USEDEFAULT;
    int height = 0;
    int id = 0; // a child window's control id
};

class Window {
public:
    // A window object with a parent is a child window (WS_CHILD) or a popup owned by the
    // parent. Child objects made before their parent's create() are created with it.
    explicit Window(Window* parent = nullptr);
    Window(Window* parent, WindowAttributes attributes);
    // Destroys the platform window if it still exists (WM_DESTROY reaches Window::onDestroy
    // only, as the derived part is gone by then).
    virtual ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Creation

    WindowAttributes& attributes() { return attributes_; }
    const WindowAttributes& attributes() const { return attributes_; }
    // Makes the platform window: WM_CREATE, then the child objects, then shown if WS_VISIBLE.
    // Returns false when it already exists or the class name is unknown.
    bool create();
    // WM_DESTROY to this window and then to its children and owned popups; the objects stay.
    void destroy();
    bool isCreated() const { return handle_ != 0; }
    WindowHandle handle() const { return handle_; }
    // Set by the dialog code to the template's name, used to name a dialog in messages.
    void setResourceName(std::string name) { resourceName_ = std::move(name); }
    const std::string& resourceName() const { return resourceName_; }

    // Relations

    Window* parent() const { return parent_; }
    bool isChild() const { return (attributes_.style & WS_CHILD) != 0; }
    // The top-level window this one draws into: itself unless it is a child.
    Window& topLevel();
    const Window& topLevel() const;
    // Child windows (WS_CHILD) in the order they were made, and the popups this one owns.
    std::vector<Window*> children() const;
    std::vector<Window*> ownedWindows() const;
    // The deepest visible, enabled child under a client point, or this window itself.
    Window& childWindowFromPoint(Point clientPoint);
    int id() const { return attributes_.id; }
    // A direct child by control id, or nullptr.
    Window* childById(int id) const;
    const std::string& className() const { return attributes_.className; }
    const WindowClass& windowClass() const;
    StyleBits style() const { return attributes_.style; }

    // Text

    // WM_SETTEXT semantics: a visible child is repainted; a top-level window's title goes to
    // the desktop (and the event log, for the main window).
    void setText(std::string text);
    const std::string& text() const { return attributes_.title; }
    // The part of the client area a child repaints when its text goes from `before` to
    // `after`; nothing for all of it.
    virtual std::optional<Rect> textChangeArea(std::string_view /*before*/,
                                               std::string_view /*after*/) const {
        return std::nullopt;
    }

    // Geometry

    Rect windowRect() const; // outer rectangle, screen coordinates
    Rect clientRect() const; // (0, 0, width, height)
    Point clientToScreen(Point p) const;
    Point screenToClient(Point p) const;
    // The outer rectangle (screen, or parent client coordinates for a child); WM_MOVE always,
    // WM_SIZE when the size changes. A change of size redraws the whole window (CS_HREDRAW,
    // CS_VREDRAW); repaint also redraws a moved child.
    void moveWindow(int x, int y, int width, int height, bool repaint);

    // Show state

    void showWindow(ShowCommand command);
    bool isVisible() const { return visible_; }
    bool isMinimized() const { return showState_ == ShowState::Minimized; }
    bool isMaximized() const { return showState_ == ShowState::Maximized; }
    void enableWindow(bool enable);
    bool isEnabled() const { return enabled_; }

    // Painting

    // Adds rect (client coordinates; the whole client area when absent) to the update region;
    // the paint comes when no other message is waiting. With erase, the background is erased
    // with the class brush first. Children under the rectangle are invalidated too.
    void invalidate(std::optional<Rect> rect = std::nullopt, bool erase = true);
    // Paints now if anything is invalid.
    void updateWindow();
    // The update region's bounding rectangle, empty when there is nothing to paint.
    Rect updateRect() const { return updateRect_; }
    // A device context on the client area, outside the paint cycle.
    WindowDC getDC();

    // The top-level window's client surface (every top-level window owns one).
    Bitmap& surface();
    // The menu bar of a top-level window made with a menu, or nullptr.
    MenuTracker* menuTracker() const { return menuTracker_.get(); }
    // The strip above the client area the menu bar is drawn into (empty without a menu), and
    // the overlays for open popups: a bitmap shown at a place in content coordinates.
    Bitmap& menuBarStrip();
    int menuBarHeight() const;
    // Shows (or, with an empty bitmap, removes) overlay number `layer` over the content.
    void setOverlay(int layer, Bitmap bitmap, Point contentPosition);
    // Tells the backend that part of the content (strip, overlays) changed.
    void presentContent(const Rect& contentRect);
    // Lays a cover over a top-level window's drawing, or takes it away (nullptr). The cover
    // must outlive its use; drawing done for the cover itself suspends it (CoverSuspended).
    void setDrawingCover(DrawingCover* cover);

    // Input state

    void setCapture();
    static void releaseCapture();
    static Window* capture();
    // Gives this window the keyboard; returns the window that had it.
    Window* setFocus();
    static Window* focus();
    void setCursor(const Cursor& cursor);

    // The client area and its visible part in the top-level window's client pixels.
    Rect clientRectInTopLevel() const;
    Rect visibleClipInTopLevel() const;

    // Messages

    // Sends the message to the handler chosen by its id; returns the handler's result.
    virtual std::intptr_t handleMessage(const Message& message);
    // A chance for a top-level window to take a key before its focus window does (the dialog
    // code uses it for Tab, Enter and Escape). Returns whether it was used.
    virtual bool preTranslateMessage(const Message& message);

    // Handlers with their default processing.
    virtual void onCreate() {}
    virtual void onDestroy() {}
    virtual void onClose();
    // Erases rect with the class brush; returns whether it erased.
    virtual bool onEraseBackground(DeviceContext& dc, const Rect& rect);
    virtual void onPaint(DeviceContext& dc, const Rect& update);
    virtual void onLeftButtonDown(Point) {}
    virtual void onLeftButtonUp(Point) {}
    virtual void onMouseMove(Point) {}
    virtual void onRightButtonDown(Point) {}
    virtual void onRightButtonUp(Point) {}
    // The wheel turned with the pointer at a client point (notches positive away from the
    // user). Returns whether handled; otherwise a child hands the wheel on to its parent, so
    // that a window scrolls even with the pointer over one of its controls.
    virtual bool onMouseWheel(int /*notches*/, Point /*clientPoint*/) { return false; }
    virtual void onKeyDown(int /*virtualKey*/, Modifiers) {}
    virtual void onKeyUp(int /*virtualKey*/, Modifiers) {}
    virtual void onChar(char32_t) {}
    virtual void onTimer(int /*id*/) {}
    virtual void onCommand(int /*id*/, int /*notification*/, Window* /*control*/) {}
    // Returns whether handled; otherwise the default processing: close, minimise, restore,
    // maximise (move and size from the keyboard are not offered).
    virtual bool onSysCommand(int /*id*/) { return false; }
    void defaultSysCommand(int id);
    virtual void onSize(SizeType, Size) {}
    virtual void onMove(Point /*clientOriginOnScreen*/) {}
    virtual void onUserMessage(const Message&) {}
    // A child static control asks how to draw: set the dc's colours and return the brush to
    // erase with; none means the default (the control's own look).
    virtual std::optional<Brush> onCtlColorStatic(DeviceContext&, Window& /*control*/) {
        return std::nullopt;
    }
    virtual void onSetFocus() {}
    virtual void onKillFocus() {}

private:
    friend class Application;
    friend class TopLevelSurface;
    friend class WindowDC;

    void attachChild(Window* child);
    void detachChild(Window* child);
    void createNative();
    void destroyNative();
    void sendSize(SizeType type);
    void showOwnedPopups(bool show);
    void sendMove();
    void paintNow();
    Rect outerFromClient(const Rect& client) const;
    Rect clientFromOuter(const Rect& outer) const;
    // Wraps the menu bar (if any) to the client width that `outer` leaves.
    void fitMenuBarTo(const Rect& outer);
    // Places the window at `outer`: the menu bar wraps to fit, the client area lies below it.
    void setOuterRect(const Rect& outer);
    void resizeSurface();

    Window* parent_ = nullptr;
    std::vector<Window*> children_;
    WindowAttributes attributes_;
    std::string resourceName_;
    WindowHandle handle_ = 0;
    Rect clientOnScreenOrParent_; // client rect: screen for top-level, parent client for child
    Rect restoreRect_;            // outer rectangle to go back to from minimised or maximised
    ShowState showState_ = ShowState::Hidden;
    bool visible_ = false;
    bool enabled_ = true;
    Rect updateRect_;
    bool eraseRequested_ = false;
    std::unique_ptr<TopLevelSurface> surface_;
    std::unique_ptr<MenuTracker> menuTracker_;
    bool destroying_ = false;
    std::optional<Brush> ctlColorResult_;
    // The cover and the drawing under way beneath it: open device contexts, and what they
    // changed, shown once the cover lies again so that it never flickers.
    DrawingCover* cover_ = nullptr;
    DrawingCover* liftedCover_ = nullptr;
    int coverSuspensions_ = 0;
    int drawingsUnderCover_ = 0;
    Rect changedUnderCover_;

    friend class CoverSuspended;
};

// While one lives, the top-level window's cover is left alone: its own drawing goes straight
// to the picture.
class CoverSuspended {
public:
    explicit CoverSuspended(Window& window) : top_(window.topLevel()) { ++top_.coverSuspensions_; }
    ~CoverSuspended() { --top_.coverSuspensions_; }
    CoverSuspended(const CoverSuspended&) = delete;
    CoverSuspended& operator=(const CoverSuspended&) = delete;

private:
    Window& top_;
};

} // namespace platform
