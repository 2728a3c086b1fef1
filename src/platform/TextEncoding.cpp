// UTF-8 and Windows-1252, the two encodings stored text comes in.
#include "platform/TextEncoding.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// Bytes 0x80 ... 0x9F of Windows-1252; the rest of its upper half is Latin-1.
constexpr std::array<char32_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// One decoded character. On any failure the defaults stand, so a caller steps one byte past a bad
// byte and keeps going.
struct Decoded {
    char32_t code = 0;
    std::size_t length = 1; // bytes taken; 1 for a byte that starts no valid character
    bool valid = false;
};

// Decodes the character that starts at byte `at`, which must be below text.size(). Example: C3 A9
// has length 2, and its code is (0xC3 & 0x1F) << 6 | 0x29 = 0xE9.
Decoded decodeAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // A continuation byte or a byte from 0xF8 up in the lead position fails, and so does a
    // character cut off by the end of the text.
    if (length == 0 || at + length > text.size()) {
        return {};
    }
    // 0x7F >> length keeps the lead byte's payload bits: 5 bits for two bytes, 4 for three and 3
    // for four.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) {
            return {};
        }
        code = (code << 6) | (next & 0x3F);
    }
    // The smallest code each length may carry. For example, C0 80 decodes to 0, which is below
    // 0x80, and is refused as overlong.
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < Smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {};
    }
    return {code, length, true};
}

// Only bytes 0x80 to 0x9F go through the table; every other byte becomes the code point of the
// same value.
char32_t fromWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char32_t{byte};
}

// The reverse map. Codes below 0x80 and from 0xA0 to 0xFF are their own byte; other codes are
// searched in the table and become 0x80 plus their index.
std::optional<char> toWindows1252(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        return static_cast<char>(code);
    }
    const auto found = std::find(Windows1252High.begin(), Windows1252High.end(), code);
    if (found == Windows1252High.end()) {
        return std::nullopt;
    }
    return static_cast<char>(0x80 + (found - Windows1252High.begin()));
}

} // namespace

// The empty string counts as UTF-8.
bool isUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const Decoded decoded = decodeAt(bytes, at);
        if (!decoded.valid) {
            return false;
        }
        at += decoded.length;
    }
    return true;
}

// Example: U+00E9 is below 0x800, so it becomes the two bytes 0xC0|3 = C3 and 0x80|0x29 = A9.
std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Decides for the whole text at once. One invalid sequence makes every byte read as Windows-1252,
// so a lone E9 becomes C3 A9, while a valid C3 A9 stays as it is.
std::string textFromStoredBytes(std::string_view bytes) {
    if (isUtf8(bytes)) {
        return std::string(bytes);
    }
    std::u32string text;
    for (const char byte : bytes) {
        text.push_back(fromWindows1252(static_cast<unsigned char>(byte)));
    }
    return encodeUtf8(text);
}

// Fails on the first invalid sequence, or on a character that has no Windows-1252 byte; an empty
// text gives an empty result.
std::optional<std::string> toWindows1252(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = decodeAt(text, at);
        if (!decoded.valid) {
            return std::nullopt;
        }
        const std::optional<char> byte = toWindows1252(decoded.code);
        if (!byte) {
            return std::nullopt;
        }
        out.push_back(*byte);
        at += decoded.length;
    }
    return out;
}

std::string storedBytesFromText(std::string_view text) {
    // Example: "é" gives the single byte E9, which is not UTF-8, so it is stored that way. Plain
    // ASCII gives the same bytes and is stored either way.
    if (std::optional<std::string> legacy = toWindows1252(text)) {
        // "Ã©" in Windows-1252 is the UTF-8 of "é": such bytes would read back as other text.
        if (!isUtf8(*legacy) || *legacy == text) {
            return *std::move(legacy);
        }
    }
    return std::string(text);
}

// Steps with decodeAt, so a bad byte uses one of the count and the result never ends inside a
// valid character. A count of 0 gives an empty view.
std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (; at < text.size() && count > 0; --count) {
        at += decodeAt(text, at).length;
    }
    return text.substr(0, at);
}

// Steps exactly as firstCharacters does, so firstCharacters(t, characterCount(t)) is all of t.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        at += decodeAt(text, at).length;
    }
    return count;
}

} // namespace platform
