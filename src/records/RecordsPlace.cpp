// Choosing the records file's place.
#include "records/RecordsPlace.h"

#include "records/ProgramPaths.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#ifndef MERO_RECORDS_BESIDE_PROGRAM
// Left at 1 unless the build defines it, so builds keep records beside the program by default.
#define MERO_RECORDS_BESIDE_PROGRAM 1
#endif

namespace mero {
namespace {

// "a/b/f" gives "a/b", a bare "f" gives "." and "/f" gives "/".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// False for a missing path or a directory, so only an existing, writable regular file counts.
bool isWritableRegularFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(path.c_str(), W_OK) == 0;
}

} // namespace

bool recordsBesideProgramAllowed() {
    return MERO_RECORDS_BESIDE_PROGRAM != 0;
}

std::string userRecordsPath(const char* xdgDataHome, const char* home) {
    std::string folder;
    // A relative XDG_DATA_HOME is passed over, falling back to HOME.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        folder = xdgDataHome;
    } else if (home != nullptr && home[0] != '\0') {
        folder = std::string(home) + "/.local/share";
    } else {
        return {};
    }
    return folder + "/merovantile/" + std::string(DataFileName);
}

RecordsPlace chooseRecordsPlace(const std::string& besidePath, bool besideAllowed,
                                bool besideWritable, const std::string& userPath) {
    // With no user path there is nowhere else to go, so the beside path is used even when it
    // cannot be written.
    if ((besideAllowed && besideWritable) || userPath.empty()) {
        return {besidePath, {}, false};
    }
    // The beside path becomes earlierPath, so records kept there before are still read.
    return {userPath, besidePath, true};
}

RecordsPlace findRecordsPlace(const std::string& besidePath) {
    const bool allowed = recordsBesideProgramAllowed();
    // Either test is enough: a writable folder lets the file be made, and a writable file can be
    // rewritten inside a read-only folder.
    const bool writable = allowed && (::access(folderOf(besidePath).c_str(), W_OK) == 0 ||
                                      isWritableRegularFile(besidePath));
    return chooseRecordsPlace(besidePath, allowed, writable,
                              userRecordsPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
}

} // namespace mero
