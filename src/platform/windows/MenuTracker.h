// The hook between a top-level window and its menu bar: the menu code draws the bar into the
// window's menu-bar strip and open popups into overlays (never into the client surface), and
// the window hands it the mouse events of the strip and the menu keys.
#pragma once

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Geometry.h"
#include "platform/windows/SystemMetrics.h"
#include "platform/windows/VirtualKeys.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class Window;

enum class MouseAction { LeftDown, LeftUp, RightDown, RightUp, Move };

class MenuTracker {
public:
    virtual ~MenuTracker() = default;

    // Draws the bar into the window's strip (Window::menuBarStrip()), e.g. after a change.
    virtual void paintBar(Bitmap& strip) = 0;

    // How tall the bar is in a window whose client area is `width` wide: a bar whose titles
    // do not fit wraps onto more lines.
    virtual int barHeight(int /*width*/) const { return MenuBarHeight; }

    // True while a menu is selected or open: the tracker then gets every mouse event and every
    // key of its window before anything else does.
    virtual bool isTracking() const = 0;

    // Mouse events in content coordinates (the strip is y 0 ... menuBarHeight - 1, the client
    // area lies below it): those in the strip, and all of the window's while tracking.
    virtual void mouseEvent(MouseAction action, Point contentPosition) = 0;

    // Key events: all of them while tracking; otherwise Alt (VK_MENU) down and up, F10, and
    // any key with Alt held that is not an accelerator (Alt+letter, Alt+Space). Returns
    // whether the key was used; an unused key goes on to the focus window.
    virtual bool keyEvent(int virtualKey, Modifiers modifiers, bool down) = 0;

    // Called when the window closes or loses the keyboard, so tracking ends cleanly.
    virtual void cancel() = 0;
};

// Makes the menu bar of a window whose class names a menu resource. The menu code installs
// it; without one, such a window simply has no menu bar.
using MenuBarFactory =
    std::function<std::unique_ptr<MenuTracker>(Window& window, const std::string& menuName)>;
void setMenuBarFactory(MenuBarFactory factory);
const MenuBarFactory& menuBarFactory();

} // namespace platform
