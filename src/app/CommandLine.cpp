// Parsing the desktop program's arguments.
#include "app/CommandLine.h"

#include "game/DealNumber.h"

namespace mero {

// Arguments are read from left to right. Each --deal is read and the loop goes on; anything else
// ends the parse at once with help, the version or a refusal.
CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // An option that comes before --help and is refused stops the parse first. So "--bad
        // --help" is refused, while "--deal 5 --help" shows the help.
        if (argument == "--help" || argument == "-h") {
            return {CommandLineAction::ShowHelp, {}, {}};
        }
        if (argument == "--version" || argument == "-V") {
            return {CommandLineAction::ShowVersion, {}, {}};
        }
        if (argument == "--deal" || argument.starts_with("--deal=")) {
            const bool joined = argument != "--deal";
            // The separate form as the last argument has no value to take.
            if (!joined && i + 1 == arguments.size()) {
                return {CommandLineAction::Refuse, "--deal needs a deal number", {}};
            }
            // 7 is the length of "--deal=". For example, "--deal=12" gives "12", while "--deal 12"
            // takes the next argument and skips over it.
            const std::string_view value = joined ? argument.substr(7) : arguments[++i];
            // A later --deal replaces an earlier one.
            parsed.deal = parseDealNumber(value);
            if (!parsed.deal) {
                return {CommandLineAction::Refuse,
                        "the deal number must be 1 to 4294967295, not '" + std::string(value) + "'",
                        {}};
            }
            continue;
        }
        // A lone "-" is not an option; it falls through and is refused as an operand.
        if (argument.starts_with('-') && argument != "-") {
            return {
                CommandLineAction::Refuse, "unknown option '" + std::string(argument) + "'", {}};
        }
        return {
            CommandLineAction::Refuse, "unexpected argument '" + std::string(argument) + "'", {}};
    }
    return parsed;
}

std::string versionText() {
    // MERO_VERSION joins the literals around it, so it must be a string literal.
    return "Merovantile Solitaire " MERO_VERSION "\n"
           "A patience game for one player in the look of the early 1990s.\n";
}

std::string usageText() {
    return "usage: merovantile [--help] [--version] [--deal N]\n"
           "Starts Merovantile Solitaire in a window on the desktop (X11, or Wayland).\n"
           "\n"
           "  -h, --help     print this help and exit\n"
           "  -V, --version  print the version and exit\n"
           "  --deal N       start on deal number N (1 to 4294967295)\n"
           "\n"
           "Options and statistics are kept in MEROPAT.DAT. Environment: MERO_SCALE=1...8 sets\n"
           "the window's enlargement; SDL_VIDEODRIVER chooses another video driver.\n";
}

} // namespace mero
