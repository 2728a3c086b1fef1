// Finding the program's directory and the files kept in it.
#include "records/ProgramPaths.h"

#include "records/HelpFileLocation.h"

#include <unistd.h>
#include <vector>

namespace mero {

ProgramPaths programPathsFrom(std::string_view executablePath) {
    const std::size_t separator = executablePath.rfind('/');
    const std::string_view directory = separator == std::string_view::npos
                                           ? std::string_view{}
                                           : executablePath.substr(0, separator + 1);
    ProgramPaths paths;
    paths.dataFilePath = std::string(directory).append(DataFileName);
    paths.helpFilePath = findHelpFile(directory);
    return paths;
}

std::string readExecutablePath() {
    // readlink does not say when it had too little room, so grow until the answer fits.
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            return {};
        }
        if (static_cast<std::size_t>(length) < buffer.size()) {
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        }
        if (buffer.size() >= 65536) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace mero
