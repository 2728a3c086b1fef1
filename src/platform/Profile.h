// The user's profile: an INI file read for a few settings of the user's choice.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// $XDG_CONFIG_HOME/merovantile/profile.ini, else ~/.config/merovantile/profile.ini.
std::string defaultProfilePath();

// A profile file, read afresh at each call (it is read a few times a run).
class Profile {
public:
    Profile() : path_(defaultProfilePath()) {}
    explicit Profile(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    // The entry's number (leading blanks, an optional minus and digits; anything else reads
    // 0); the default when the file, the section or the key is absent. Sections and keys
    // match regardless of case.
    int getInt(std::string_view section, std::string_view key, int defaultValue) const;
    // The entry's text as UTF-8 (an entry that is not valid UTF-8 is read as Windows-1252),
    // or the default when it is absent, cut to at most maxLength characters, never inside
    // one. A byte-order mark at the start of the file is no part of it.
    std::string getString(std::string_view section, std::string_view key,
                          std::string_view defaultValue, int maxLength) const;

private:
    std::optional<std::string> findEntry(std::string_view section, std::string_view key) const;

    std::string path_;
};

// The running application's profile, as Profile reads it.
int getProfileInt(std::string_view section, std::string_view key, int defaultValue);
std::string getProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, int maxLength);

// The raw value of key in section of a profile's text (the file's bytes), or nothing when the
// section or key is absent. What the two readers above use.
std::optional<std::string> profileEntry(std::string_view fileText, std::string_view section,
                                        std::string_view key);
// An entry's value as getProfileInt reads it.
int profileNumber(std::string_view value);

} // namespace platform
