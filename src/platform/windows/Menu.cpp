// Menu items by id, their text parts, and the default system menu.
#include "platform/windows/Menu.h"

#include "platform/windows/Message.h"

#include <cctype>

namespace platform {

namespace {

MenuItem itemFromTemplate(const MenuItemTemplate& source) {
    MenuItem item;
    item.text = source.text;
    item.id = source.id;
    item.separator = source.separator;
    item.isPopup = source.isPopup;
    item.checked = source.checked;
    item.grayed = source.grayed;
    // Copies the whole tree, so submenus of any depth become nested MenuItem children.
    for (const MenuItemTemplate& child : source.children) {
        item.children.push_back(itemFromTemplate(child));
    }
    return item;
}

MenuItem* findIn(std::vector<MenuItem>& items, int id) {
    for (MenuItem& item : items) {
        // Searches depth first. A popup is matched only through its children, never by its own id,
        // and the first item with a duplicated id wins.
        if (item.isPopup) {
            if (MenuItem* found = findIn(item.children, id)) {
                return found;
            }
        } else if (!item.separator && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

} // namespace

std::string_view MenuItem::label() const {
    std::string_view whole = text;
    // When there is no tab, find returns npos and the whole text is the label.
    return whole.substr(0, whole.find('\t'));
}

std::string_view MenuItem::acceleratorText() const {
    std::string_view whole = text;
    std::size_t tab = whole.find('\t');
    return tab == std::string_view::npos ? std::string_view{} : whole.substr(tab + 1);
}

char MenuItem::mnemonic() const {
    std::string_view shown = label();
    // Stops one character short of the end, so a trailing '&' has no letter and gives none.
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
        if (shown[i] != '&') {
            continue;
        }
        // "R&&D" has no mnemonic, and "Save &As" gives 'A'.
        if (shown[i + 1] == '&') {
            ++i; // "&&" is a literal ampersand
            continue;
        }
        return static_cast<char>(std::toupper(static_cast<unsigned char>(shown[i + 1])));
    }
    return 0;
}

std::string_view menuItemStateName(MenuItemState state) {
    switch (state) {
    case MenuItemState::Checked:
        return "checked";
    case MenuItemState::Unchecked:
        return "unchecked";
    case MenuItemState::Enabled:
        return "enabled";
    case MenuItemState::Grayed:
        return "grayed";
    }
    // Reached only for a value outside the enum.
    return "";
}

Menu::Menu(const MenuTemplate& menuTemplate) {
    for (const MenuItemTemplate& item : menuTemplate.items) {
        items_.push_back(itemFromTemplate(item));
    }
}

void Menu::appendItem(std::string text, int id) {
    MenuItem item;
    item.text = std::move(text);
    item.id = id;
    items_.push_back(std::move(item));
}

void Menu::appendSeparator() {
    MenuItem item;
    item.separator = true;
    items_.push_back(std::move(item));
}

bool Menu::checkMenuItem(int id, bool checked) {
    MenuItem* item = findItem(id);
    if (item) {
        item->checked = checked;
    }
    // The listener hears the change even when no item has that id; the return value says whether
    // one was found.
    if (listener_) {
        listener_(id, checked ? MenuItemState::Checked : MenuItemState::Unchecked);
    }
    return item != nullptr;
}

bool Menu::enableMenuItem(int id, bool enabled) {
    MenuItem* item = findItem(id);
    if (item) {
        // Enabling is stored as its opposite, the grayed flag.
        item->grayed = !enabled;
    }
    if (listener_) {
        listener_(id, enabled ? MenuItemState::Enabled : MenuItemState::Grayed);
    }
    return item != nullptr;
}

MenuItem* Menu::findItem(int id) {
    return findIn(items_, id);
}

const MenuItem* Menu::findItem(int id) const {
    // The const_cast lets the const overload share the search; findIn only reads the items.
    return findIn(const_cast<std::vector<MenuItem>&>(items_), id);
}

bool Menu::isChecked(int id) const {
    const MenuItem* item = findItem(id);
    return item && item->checked;
}

bool Menu::isEnabled(int id) const {
    const MenuItem* item = findItem(id);
    // An id that no item has counts as neither enabled nor checked.
    return item && !item->grayed;
}

Menu defaultSystemMenu() {
    Menu menu;
    menu.appendItem("&Restore", SC_RESTORE);
    menu.appendItem("&Move", SC_MOVE);
    menu.appendItem("&Size", SC_SIZE);
    menu.appendItem("Mi&nimize", SC_MINIMIZE);
    menu.appendItem("Ma&ximize", SC_MAXIMIZE);
    menu.appendSeparator();
    // The text after the tab is the accelerator text, so the label stays "&Close" and its mnemonic
    // is 'C'.
    menu.appendItem("&Close\tAlt+F4", SC_CLOSE);
    return menu;
}

} // namespace platform
