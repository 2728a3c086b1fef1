// Where the help file is found: beside the program first (a portable copy, a build folder),
// then in the data folder an installation puts it in. That folder is found from the program's
// own folder, so an installation under any prefix, or moved whole, still finds it.
#pragma once

#include <string>
#include <string_view>

namespace mero {

// The program's folder as ProgramPaths has it (empty or ending in '/') and the installed data
// folder relative to it. When neither holds the file the path beside the program is returned,
// so that the help viewer's message names the place a portable copy keeps it.
std::string findHelpFile(std::string_view programDirectory, std::string_view installedFromProgram);

// The same with the installed data folder this program was built for.
std::string findHelpFile(std::string_view programDirectory);

} // namespace mero
