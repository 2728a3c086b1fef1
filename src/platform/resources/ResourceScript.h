// The parsed resource script: menus, accelerator tables and dialog templates, as the
// script's tables describe them (dialog coordinates still in dialog units).
#pragma once

#include "platform/resources/ScriptTokenizer.h"
#include "platform/windows/Styles.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct MenuItemTemplate {
    std::string text;
    int id = 0;
    bool separator = false;
    bool isPopup = false;
    bool checked = false;
    bool grayed = false;
    std::vector<MenuItemTemplate> children; // the items of a popup
};

struct MenuTemplate {
    std::string name;
    std::vector<MenuItemTemplate> items;
};

struct Accelerator {
    int virtualKey = 0; // classic virtual-key code: 0x08 Backspace, 0x70 F1, 'A' ...
    int command = 0;
    bool alt = false;
    bool shift = false;
    bool control = false;
};

struct AcceleratorTable {
    std::string name;
    std::vector<Accelerator> entries;
};

struct ControlTemplate {
    std::string className; // "STATIC", "BUTTON", "EDIT" or a class the program registers
    std::string text;      // for an icon control, the icon's resource name
    int id = 0;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    StyleBits style = 0;
};

struct DialogTemplate {
    std::string name;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    StyleBits style = 0;
    std::string caption;
    int fontSize = 0; // 0 when the template names no font
    std::string fontFace;
    std::vector<ControlTemplate> controls;
};

struct ResourceScript {
    std::vector<MenuTemplate> menus;
    std::vector<AcceleratorTable> acceleratorTables;
    std::vector<DialogTemplate> dialogs;

    // Names match regardless of case; a number is looked up as its decimal name.
    const MenuTemplate* menu(std::string_view name) const;
    const AcceleratorTable* accelerators(std::string_view name) const;
    const DialogTemplate* dialog(std::string_view name) const;
};

// Throws ResourceScriptError naming the line of the first fault.
ResourceScript parseResourceScript(std::string_view source);

bool sameResourceName(std::string_view a, std::string_view b);

// The classic virtual-key code of a script key name (VK_BACK, VK_F1 ... VK_F12 ...), or nothing.
std::optional<int> virtualKeyByName(std::string_view name);

} // namespace platform
