// The standard 16-colour palette in its usual order, and names for its entries.
#pragma once

#include <array>
#include <cstdint>

namespace artgen {

struct Rgb {
    std::uint8_t red, green, blue;
    bool operator==(const Rgb&) const = default;
};

// The enumerator values are the palette indices 0 to 15 in StandardPalette's order, so
// StandardPalette[Red] is {255, 0, 0}.
enum Colour : std::uint8_t {
    Black,
    DarkRed,
    DarkGreen,
    DarkYellow,
    DarkBlue,
    DarkMagenta,
    DarkCyan,
    LightGrey,
    DarkGrey,
    Red,
    Green,
    Yellow,
    Blue,
    Magenta,
    Cyan,
    White,
};

// Dark entries use 128 per channel, bright entries 255, and LightGrey 192.
inline constexpr std::array<Rgb, 16> StandardPalette{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

} // namespace artgen
