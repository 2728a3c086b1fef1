// Each window's copy of the system menu, kept by window handle.
#include "platform/SystemMenu.h"

#include "platform/Window.h"

#include <map>

namespace platform {

namespace {

// Maps a window handle to that window's changed copy. A window has an entry only from its first
// systemMenu(window, false) call until a revert or forgetSystemMenu.
std::map<WindowHandle, Menu>& systemMenus() {
    static std::map<WindowHandle, Menu> menus;
    return menus;
}

// Built once, at first use, and shared by every window that has no copy of its own.
const Menu& defaultMenu() {
    static const Menu menu = defaultSystemMenu();
    return menu;
}

} // namespace

Menu* systemMenu(Window& window, bool revert) {
    auto& menus = systemMenus();
    if (revert) {
        menus.erase(window.handle());
        return nullptr;
    }
    // try_emplace leaves an existing copy untouched, so earlier changes survive later calls.
    auto [place, inserted] = menus.try_emplace(window.handle(), defaultSystemMenu());
    return &place->second;
}

const Menu& shownSystemMenu(Window& window) {
    auto& menus = systemMenus();
    auto found = menus.find(window.handle());
    return found == menus.end() ? defaultMenu() : found->second;
}

void forgetSystemMenu(Window& window) {
    systemMenus().erase(window.handle());
}

} // namespace platform
