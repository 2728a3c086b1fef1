// The menu-bar factory the menu code installs.
#include "platform/windows/MenuTracker.h"

namespace platform {

namespace {
MenuBarFactory& factoryStorage() {
    static MenuBarFactory factory;
    return factory;
}
} // namespace

void setMenuBarFactory(MenuBarFactory factory) {
    factoryStorage() = std::move(factory);
}

const MenuBarFactory& menuBarFactory() {
    return factoryStorage();
}

} // namespace platform
