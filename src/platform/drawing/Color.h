// Colours as 0x00BBGGRR values and the standard 16-colour palette.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

using Color = std::uint32_t;

// Each channel is masked to 8 bits, so 256 wraps to 0, and red goes in the low byte. For example,
// rgb(0, 0, 128) is 0x00800000, and the top byte is always zero.
constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>(r & 0xFF) | (static_cast<Color>(g & 0xFF) << 8) |
           (static_cast<Color>(b & 0xFF) << 16);
}
constexpr int getRValue(Color c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int getGValue(Color c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int getBValue(Color c) {
    // Reads the third byte, the inverse of rgb's shift by 16.
    return static_cast<int>((c >> 16) & 0xFF);
}

namespace colors {
// Dark colours use channel value 128, bright ones 255, and light grey 192.
constexpr Color Black = rgb(0, 0, 0);
constexpr Color DarkRed = rgb(128, 0, 0);
constexpr Color DarkGreen = rgb(0, 128, 0);
constexpr Color DarkYellow = rgb(128, 128, 0);
constexpr Color DarkBlue = rgb(0, 0, 128);
constexpr Color DarkMagenta = rgb(128, 0, 128);
constexpr Color DarkCyan = rgb(0, 128, 128);
constexpr Color LightGray = rgb(192, 192, 192);
constexpr Color DarkGray = rgb(128, 128, 128);
constexpr Color Red = rgb(255, 0, 0);
constexpr Color Green = rgb(0, 255, 0);
constexpr Color Yellow = rgb(255, 255, 0);
constexpr Color Blue = rgb(0, 0, 255);
constexpr Color Magenta = rgb(255, 0, 255);
constexpr Color Cyan = rgb(0, 255, 255);
constexpr Color White = rgb(255, 255, 255);
} // namespace colors

// The 16 colours in the order of a 4-bit colour table: the eight dark ones, then the bright.
constexpr std::array<Color, 16> standardPalette() {
    // Index 7 is light grey and index 8 dark grey, so each bright colour sits eight places after
    // its dark one.
    return {colors::Black,    colors::DarkRed,     colors::DarkGreen, colors::DarkYellow,
            colors::DarkBlue, colors::DarkMagenta, colors::DarkCyan,  colors::LightGray,
            colors::DarkGray, colors::Red,         colors::Green,     colors::Yellow,
            colors::Blue,     colors::Magenta,     colors::Cyan,      colors::White};
}

} // namespace platform
