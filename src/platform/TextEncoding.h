// Text as it is stored outside the program: in files of the early 1990s, Windows-1252 bytes;
// in files of today, UTF-8. Inside the program every text is UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Well-formed UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool isUtf8(std::string_view bytes);

std::string encodeUtf8(std::u32string_view text);

// Stored bytes as UTF-8 text: bytes that are valid UTF-8 are taken as such, any others are
// read as Windows-1252 (the five bytes it leaves unassigned stand for the C1 controls).
std::string textFromStoredBytes(std::string_view bytes);

// The Windows-1252 bytes of a UTF-8 text, or nothing when a character has no place there.
std::optional<std::string> toWindows1252(std::string_view text);

// The bytes that store a UTF-8 text so that textFromStoredBytes gives it back: Windows-1252
// when every character has a place there and those bytes do not read as other UTF-8 text,
// UTF-8 otherwise.
std::string storedBytesFromText(std::string_view text);

// The longest start of a UTF-8 text holding at most `count` characters.
std::string_view firstCharacters(std::string_view text, std::size_t count);

// The number of characters of a UTF-8 text (bytes that start no character count as one).
std::size_t characterCount(std::string_view text);

} // namespace platform
