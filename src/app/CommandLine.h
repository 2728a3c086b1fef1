// The desktop program's command line: it asks for nothing to start the game, and answers
// --help and --version without opening a window.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mero {

enum class CommandLineAction {
    Play,        // start the game
    ShowHelp,    // print the usage on standard output
    ShowVersion, // print the name and version on standard output
    Refuse,      // print `error` and the usage on standard error
};

struct CommandLine {
    CommandLineAction action = CommandLineAction::Play;
    std::string error;                 // set with Refuse: what is wrong, without the program's name
    std::optional<std::uint32_t> deal; // --deal N: the deal the first game lays
};

// Exit statuses of the program besides the game's own 0.
inline constexpr int ExitNoDisplay = 1;
inline constexpr int ExitBadCommandLine = 2;

// Parses the arguments after the program name. The first --help or --version wins over
// anything after it, as in the usual tools; an unknown option or an operand is refused.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

// "Merovantile Solitaire 1.12" and the line after it.
std::string versionText();

std::string usageText();

} // namespace mero
