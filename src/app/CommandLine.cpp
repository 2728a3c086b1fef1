// Parsing the desktop program's arguments.
#include "app/CommandLine.h"

namespace mero {

CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    for (const std::string_view argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            return {CommandLineAction::ShowHelp, {}};
        }
        if (argument == "--version" || argument == "-V") {
            return {CommandLineAction::ShowVersion, {}};
        }
        if (argument.starts_with('-') && argument != "-") {
            return {CommandLineAction::Refuse, "unknown option '" + std::string(argument) + "'"};
        }
        return {CommandLineAction::Refuse, "unexpected argument '" + std::string(argument) + "'"};
    }
    return {};
}

std::string versionText() {
    return "Merovantile Solitaire " MERO_VERSION "\n"
           "A patience game for one player in the look of the early 1990s.\n";
}

std::string usageText() {
    return "usage: merovantile [--help] [--version]\n"
           "Starts Merovantile Solitaire in a window on the desktop (X11, or Wayland).\n"
           "\n"
           "  -h, --help     print this help and exit\n"
           "  -V, --version  print the version and exit\n"
           "\n"
           "Options and statistics are kept in MEROPAT.DAT. Environment: MERO_SCALE=1...8 sets\n"
           "the window's enlargement; SDL_VIDEODRIVER chooses another video driver.\n";
}

} // namespace mero
