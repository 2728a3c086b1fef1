// The user's profile: an INI file read for a few settings of the user's choice.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// $XDG_CONFIG_HOME/merovantile/profile.ini, else ~/.config/merovantile/profile.ini, unless a
// file was chosen with setProfilePath.
std::string profilePath();
// Chooses the profile file (tests, the script driver's --profile); nothing goes back to the
// default place.
void setProfilePath(std::optional<std::string> path);

// The entry's number (leading blanks, an optional minus and digits; anything else reads 0);
// the default when the file, the section or the key is absent. Sections and keys match
// regardless of case.
int getProfileInt(std::string_view section, std::string_view key, int defaultValue);
// The entry's text as UTF-8 (an entry that is not valid UTF-8 is read as Windows-1252), or the
// default when it is absent, cut to at most maxLength characters, never inside one. A
// byte-order mark at the start of the file is no part of it.
std::string getProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, int maxLength);

// The raw value of key in section of a profile's text (the file's bytes), or nothing when the
// section or key is absent. What the two readers above use.
std::optional<std::string> profileEntry(std::string_view fileText, std::string_view section,
                                        std::string_view key);
// An entry's value as getProfileInt reads it.
int profileNumber(std::string_view value);

} // namespace platform
