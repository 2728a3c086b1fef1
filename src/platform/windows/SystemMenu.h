// The system menu of a window: the default items (Restore, Move, Size, Minimize, Maximize,
// Close) which the window's default processing carries out, plus what the program appends.
#pragma once

#include "platform/windows/Menu.h"
#include "platform/windows/Window.h"

#include <map>

namespace platform {

// Every window's copy of the system menu, kept by window handle (the application keeps one).
class SystemMenus {
public:
    SystemMenus();
    // As systemMenu and shownSystemMenu below, by window handle.
    Menu* forWindow(WindowHandle window, bool revert);
    const Menu& shown(WindowHandle window) const;
    void forget(WindowHandle window);

private:
    Menu default_;
    std::map<WindowHandle, Menu> menus_;
};

// GetSystemMenu: with revert false, the window's own copy to change (made from the default
// the first time); with revert true, the copy goes back to the default and nullptr comes back.
Menu* systemMenu(Window& window, bool revert);
// The menu the window shows for Alt+Space (the default when the program never asked).
const Menu& shownSystemMenu(Window& window);

} // namespace platform
