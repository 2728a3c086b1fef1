// Looking for the help file beside the program and where it is installed.
#include "records/HelpFileLocation.h"

#include "records/ProgramPaths.h"

#include <sys/stat.h>

namespace mero {

namespace {

// Any successful stat counts as found, a directory of that name too; a failure of any kind, such
// as a missing entry or a folder that cannot be searched, counts as absent.
bool exists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

} // namespace

std::string findHelpFile(std::string_view programDirectory, std::string_view installedFromProgram) {
    std::string beside = std::string(programDirectory).append(HelpFileName);
    // An empty installed folder leaves no second place to try, so the path beside the program is
    // returned without another stat.
    if (exists(beside) || installedFromProgram.empty()) {
        return beside;
    }
    // Joins as programDirectory + installedFromProgram + "/" + HelpFileName, so with "bin/" and
    // "../data" the file is looked for at "bin/../data/" followed by the name.
    std::string installed =
        std::string(programDirectory).append(installedFromProgram).append("/").append(HelpFileName);
    return exists(installed) ? installed : beside;
}

// Built without MERO_INSTALLED_DATA_FROM_PROGRAM, only the folder beside the program is looked at.
std::string findHelpFile(std::string_view programDirectory) {
#ifdef MERO_INSTALLED_DATA_FROM_PROGRAM
    return findHelpFile(programDirectory, MERO_INSTALLED_DATA_FROM_PROGRAM);
#else
    return findHelpFile(programDirectory, {});
#endif
}

} // namespace mero
