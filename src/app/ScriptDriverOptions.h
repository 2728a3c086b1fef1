// The command line of merovantile-script: the program directory, the virtual start time, the
// profile, the virtual screen and the script to run.
#pragma once

#include "platform/Clock.h"
#include "platform/drawing/Geometry.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mero {

// Runs without --time start at this moment, so that a script replays the same shuffle.
inline constexpr platform::LocalDateTime DefaultScriptStartTime{1991, 3, 15, 12, 0, 0, 0};

struct ScriptOptions {
    std::optional<std::string> programDirectory; // none: a fresh temporary one
    platform::LocalDateTime startTime = DefaultScriptStartTime;
    std::optional<std::string> profilePath; // none: an empty profile, never the user's own
    platform::Size screen{640, 480};
    std::optional<std::uint32_t> firstDeal; // the deal the first game lays
    std::string scriptPath;                 // "-" for standard input
};

struct ParsedScriptOptions {
    std::optional<ScriptOptions> options; // none when the command line is wrong
    std::string error;                    // what is wrong with it
};

// Parses the arguments after the program name.
ParsedScriptOptions parseScriptOptions(std::span<const std::string_view> arguments);

// "YYYY-MM-DD HH:MM:SS": a real date (years 0001 ... 9999) and a time of day.
std::optional<platform::LocalDateTime> parseStartTime(std::string_view text);

// "WxH" with both sides between 1 and 16384.
std::optional<platform::Size> parseScreenSize(std::string_view text);

inline constexpr std::string_view ScriptUsage =
    "usage: merovantile-script [--dir DIR] [--time \"YYYY-MM-DD HH:MM:SS\"] [--profile FILE]\n"
    "                          [--screen WxH] [--deal N] SCRIPT\n"
    "Runs the game on a virtual screen, one command per line of SCRIPT (- for standard\n"
    "input), and prints one line per event. Exit status 2: a bad line; 3: a dialog opened\n"
    "with no answer.\n";

} // namespace mero
