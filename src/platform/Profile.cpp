// The user's profile, read from an INI file at each call (it is read a few times a run).
#include "platform/Profile.h"

#include "platform/Application.h"
#include "platform/TextCase.h"
#include "platform/TextEncoding.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {

namespace {

// Strips spaces, tabs and carriage returns from both ends, so lines of CRLF files compare like LF
// ones.
std::string trim(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

} // namespace

// Section and key compare case-insensitively after trimming, and the first match wins. Lines
// starting with ';' are skipped, and keys before any section header never match. The value is
// everything after the first '=': key a in "a=b=c" gives "b=c".
std::optional<std::string> profileEntry(std::string_view fileText, std::string_view section,
                                        std::string_view key) {
    bool inSection = false;
    std::string_view rest = fileText;
    // Editors that save UTF-8 may start the file with a byte-order mark.
    if (rest.starts_with("\xEF\xBB\xBF")) {
        rest.remove_prefix(3);
    }
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // A last line without a newline is still read.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        std::string text = trim(line);
        if (text.empty() || text.front() == ';') {
            continue;
        }
        if (text.front() == '[') {
            std::size_t close = text.find(']');
            // "[ Game ]" matches section "game"; a header with no ']' matches nothing, so its
            // entries are ignored until the next valid header.
            inSection = close != std::string::npos &&
                        equalIgnoringCase(trim(text.substr(1, close - 1)), section);
            continue;
        }
        std::size_t equals = text.find('=');
        if (inSection && equals != std::string::npos &&
            equalIgnoringCase(trim(text.substr(0, equals)), key)) {
            return trim(text.substr(equals + 1));
        }
    }
    return std::nullopt;
}

std::string defaultProfilePath() {
    // A set but empty XDG_CONFIG_HOME falls through to HOME, and without HOME the path starts at
    // the current directory.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
        return std::string(config) + "/merovantile/profile.ini";
    }
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.config/merovantile/profile.ini";
}

// The entry's value, or nothing when the file, section or key is absent.
std::optional<std::string> Profile::findEntry(std::string_view section,
                                              std::string_view key) const {
    const std::optional<std::string> file = readTextFile(path_);
    if (!file) {
        return std::nullopt;
    }
    return profileEntry(*file, section, key);
}

int Profile::getInt(std::string_view section, std::string_view key, int defaultValue) const {
    const std::optional<std::string> value = findEntry(section, key);
    return value ? profileNumber(*value) : defaultValue;
}

// Reads an optional '-' and then digits up to the first non-digit: "12abc" gives 12, while "abc"
// and "+5" give 0.
int profileNumber(std::string_view value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < value.size() && value[i] == '-') {
        negative = true;
        ++i;
    }
    long long number = 0;
    for (; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i) {
        // Capping the magnitude at 2^31 keeps the running value from overflowing. After the clamp,
        // "99999999999" gives INT32_MAX and "-99999999999" gives INT32_MIN.
        number = std::min<long long>(number * 10 + (value[i] - '0'), 1LL << 31);
    }
    number = negative ? -number : number;
    return static_cast<int>(std::clamp<long long>(number, INT32_MIN, INT32_MAX));
}

std::string Profile::getString(std::string_view section, std::string_view key,
                               std::string_view defaultValue, int maxLength) const {
    const std::optional<std::string> value = findEntry(section, key);
    const std::string text = value ? textFromStoredBytes(*value) : std::string(defaultValue);
    // A negative maxLength counts as 0 and gives an empty string. Only a stored value passes
    // through textFromStoredBytes; the default is used as given.
    return std::string(firstCharacters(text, static_cast<std::size_t>(std::max(maxLength, 0))));
}

// Goes through Application::current(), so an application must exist when this is called.
int getProfileInt(std::string_view section, std::string_view key, int defaultValue) {
    return Application::current().profile().getInt(section, key, defaultValue);
}

std::string getProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, int maxLength) {
    return Application::current().profile().getString(section, key, defaultValue, maxLength);
}

} // namespace platform
