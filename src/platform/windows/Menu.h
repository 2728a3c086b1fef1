// A menu as the program sees it: items with command ids, separators, popups, check marks and
// greyed items, built from a menu template and changed by id.
#pragma once

#include "platform/resources/ResourceScript.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct MenuItem {
    std::string text; // "&Label\tAccelerator"
    int id = 0;
    bool separator = false;
    bool isPopup = false;
    bool checked = false;
    bool grayed = false;
    std::vector<MenuItem> children; // the popup's items

    bool selectable() const { return !separator && !grayed; }
    // The part before the tab, and the accelerator text after it ("" when there is none).
    std::string_view label() const;
    std::string_view acceleratorText() const;
    // The letter after a single '&', upper-cased; 0 when the text has none.
    char mnemonic() const;
};

enum class MenuItemState { Checked, Unchecked, Enabled, Grayed };

std::string_view menuItemStateName(MenuItemState state);

class Menu {
public:
    Menu() = default;
    explicit Menu(const MenuTemplate& menuTemplate);

    std::vector<MenuItem>& items() { return items_; }
    const std::vector<MenuItem>& items() const { return items_; }

    void appendItem(std::string text, int id);
    void appendSeparator();

    // Set the state of the command item with this id, wherever it lies in the popups; each
    // answers whether the item exists. The listener hears every such call.
    bool checkMenuItem(int id, bool checked);
    bool enableMenuItem(int id, bool enabled);

    const MenuItem* findItem(int id) const;
    bool isChecked(int id) const;
    bool isEnabled(int id) const;

    // The program's own calls of checkMenuItem / enableMenuItem are announced here, so that the
    // window owning the menu can log them.
    using StateListener = std::function<void(int id, MenuItemState state)>;
    void setStateListener(StateListener listener) { listener_ = std::move(listener); }

private:
    MenuItem* findItem(int id);

    std::vector<MenuItem> items_;
    StateListener listener_;
};

// The default system menu: Restore, Move, Size, Minimize, Maximize, a separator and Close,
// with the SC_ command ids.
Menu defaultSystemMenu();

} // namespace platform
