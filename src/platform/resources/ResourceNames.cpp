// Resource names compared as the script compares them, finding a statement by its name, and
// the script's virtual-key names.
#include "platform/TextCase.h"
#include "platform/resources/ResourceScript.h"

#include <cctype>
#include <utility>

namespace platform {

// The parser's keyword checks and every lookup by name go through here, so names and keywords all
// match the same way.
bool sameResourceName(std::string_view a, std::string_view b) {
    return equalIgnoringCase(a, b);
}

std::optional<int> virtualKeyByName(std::string_view name) {
    static constexpr std::pair<std::string_view, int> keys[] = {
        {"VK_BACK", 0x08},  {"VK_TAB", 0x09},    {"VK_RETURN", 0x0D}, {"VK_ESCAPE", 0x1B},
        {"VK_SPACE", 0x20}, {"VK_INSERT", 0x2D}, {"VK_DELETE", 0x2E},
    };
    // Table names must match exactly as written, unlike resource names.
    for (const auto& [keyName, code] : keys) {
        if (keyName == name) {
            return code;
        }
    }
    // "VK_F" and one or two digits from 1 to 12: "VK_F10" gives 0x70 + 9, while "VK_F0", "VK_F13",
    // "VK_F1x" and "VK_F012" give nothing.
    if (name.size() >= 5 && name.substr(0, 4) == "VK_F") {
        int number = 0;
        for (char c : name.substr(4)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) {
                return std::nullopt;
            }
            number = number * 10 + (c - '0');
        }
        if (number >= 1 && number <= 12 && name.size() <= 6) {
            return 0x70 + number - 1;
        }
    }
    return std::nullopt;
}

namespace {

// A linear scan in script order, so of two entries with the same name the first is found.
template <typename T>
const T* findNamed(const std::vector<T>& list, std::string_view name) {
    for (const T& entry : list) {
        if (sameResourceName(entry.name, name)) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

const MenuTemplate* ResourceScript::menu(std::string_view name) const {
    return findNamed(menus, name);
}

const AcceleratorTable* ResourceScript::accelerators(std::string_view name) const {
    return findNamed(acceleratorTables, name);
}

const DialogTemplate* ResourceScript::dialog(std::string_view name) const {
    return findNamed(dialogs, name);
}

} // namespace platform
