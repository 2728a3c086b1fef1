// Key names as scripts write them: "F2", "Backspace", "Alt+Backspace", "Shift+Tab", "A".
#include "platform/TextCase.h"
#include "platform/headless/Harness.h"

#include <cctype>
#include <utility>

namespace platform::headless {

namespace {

// Case-insensitive. Tries the fixed names and aliases first, then F1 to F12, then a single letter
// or digit, whose code is its upper-case character ("a" gives 'A', "7" gives '7').
std::optional<int> keyByName(std::string_view name) {
    static const std::pair<const char*, int> names[] = {
        {"backspace", VK_BACK}, {"back", VK_BACK},       {"tab", VK_TAB},
        {"enter", VK_RETURN},   {"return", VK_RETURN},   {"escape", VK_ESCAPE},
        {"esc", VK_ESCAPE},     {"space", VK_SPACE},     {"delete", VK_DELETE},
        {"del", VK_DELETE},     {"insert", VK_INSERT},   {"ins", VK_INSERT},
        {"home", VK_HOME},      {"end", VK_END},         {"pageup", VK_PRIOR},
        {"pgup", VK_PRIOR},     {"pagedown", VK_NEXT},   {"pgdn", VK_NEXT},
        {"left", VK_LEFT},      {"right", VK_RIGHT},     {"up", VK_UP},
        {"down", VK_DOWN},      {"alt", VK_MENU},        {"shift", VK_SHIFT},
        {"ctrl", VK_CONTROL},   {"control", VK_CONTROL},
    };
    std::string key = toLowerCase(name);
    for (const auto& [text, code] : names) {
        if (key == text) {
            return code;
        }
    }
    // "f" on its own skips this branch and becomes 'F' below. "f0" and "f13" are out of range,
    // fall through, and give nothing.
    if (key.size() >= 2 && key[0] == 'f') {
        std::string digits = key.substr(1);
        // Accepts only one or two digits, so std::stoi never sees a sign, spaces or an overlong
        // number.
        if (digits.size() <= 2 && std::isdigit(static_cast<unsigned char>(digits[0])) &&
            (digits.size() == 1 || std::isdigit(static_cast<unsigned char>(digits[1])))) {
            int number = std::stoi(digits);
            if (number >= 1 && number <= 12) {
                return VK_F1 + number - 1;
            }
        }
    }
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) {
        return std::toupper(static_cast<unsigned char>(key[0]));
    }
    return std::nullopt;
}

} // namespace

// Takes each text before a '+' as a modifier, left to right; what remains is the key name.
std::optional<KeyChord> parseKeyName(std::string_view name) {
    KeyChord chord;
    while (true) {
        std::size_t plus = name.find('+');
        // A trailing "+" belongs to the key name only if nothing follows it; "Alt++" is not a key.
        if (plus == std::string_view::npos || plus == 0) {
            break;
        }
        // "Alt+" leaves an empty key name, which keyByName rejects. A repeated modifier such as
        // "Alt+Alt+A" just sets the flag again.
        std::string modifier = toLowerCase(name.substr(0, plus));
        if (modifier == "alt") {
            chord.modifiers.alt = true;
        } else if (modifier == "shift") {
            chord.modifiers.shift = true;
        } else if (modifier == "ctrl" || modifier == "control") {
            chord.modifiers.control = true;
        } else {
            // One unknown modifier, as in "Meta+A", rejects the whole name.
            return std::nullopt;
        }
        name.remove_prefix(plus + 1);
    }
    std::optional<int> key = keyByName(name);
    if (!key) {
        return std::nullopt;
    }
    chord.virtualKey = *key;
    return chord;
}

} // namespace platform::headless
