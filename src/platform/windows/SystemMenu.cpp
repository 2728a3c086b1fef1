// Each window's copy of the system menu, kept by window handle.
#include "platform/windows/SystemMenu.h"

#include "platform/Application.h"

namespace platform {

// The default menu is built once. Each window's copy is made from it on first request.
SystemMenus::SystemMenus() : default_(defaultSystemMenu()) {}

Menu* SystemMenus::forWindow(WindowHandle window, bool revert) {
    if (revert) {
        menus_.erase(window);
        return nullptr;
    }
    // try_emplace copies the default only when the window has no entry yet. Later calls return the
    // same copy with the program's additions. Map nodes keep the pointer valid until revert or
    // forget erases them.
    auto [place, inserted] = menus_.try_emplace(window, default_);
    return &place->second;
}

const Menu& SystemMenus::shown(WindowHandle window) const {
    auto found = menus_.find(window);
    // A window never given its own copy shows the default.
    return found == menus_.end() ? default_ : found->second;
}

void SystemMenus::forget(WindowHandle window) {
    menus_.erase(window);
}

Menu* systemMenu(Window& window, bool revert) {
    return Application::current().systemMenus().forWindow(window.handle(), revert);
}

const Menu& shownSystemMenu(Window& window) {
    return Application::current().systemMenus().shown(window.handle());
}

} // namespace platform
