// File access for the records: a bounded read, and a save that replaces the old file only
// once the new one is complete on disk.
#include "records/RecordsFileStorage.h"

#include "platform/FileDescriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace mero {
namespace {

using platform::FileDescriptor;

std::string reasonOf(int error) {
    return std::strerror(error);
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a save must change: path itself, or the end of the chain of symbolic links that
// starts there (which need not exist yet). Empty, with errno set, for a chain that loops.
std::string followLinks(std::string path) {
    for (int links = 0; links < 40; ++links) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return path;
        }
        std::vector<char> target(static_cast<std::size_t>(status.st_size) + 2);
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
            return path; // changed under us; the save then works on what is there
        }
        std::string next(target.data(), static_cast<std::size_t>(length));
        path = next.starts_with('/') ? next : folderOf(path) + "/" + next;
    }
    errno = ELOOP;
    return {};
}

// The rename is only durable once the folder that records it is on disk. Some file systems
// cannot sync a folder; the file itself is synced already, so that is let pass.
void syncFolder(const std::string& folder) {
    const FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.valid()) {
        ::fsync(directory.get());
    }
}

SaveResult failed(const std::string& what, int error) {
    return {what + ": " + reasonOf(error)};
}

// The new file of a save, made exclusively: never through a link planted under its name.
FileDescriptor createNew(const std::string& path) {
    return FileDescriptor(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
}

// The new file beside target, and its name. A stale file or link of an interrupted save, or
// anything planted under the usual name, is removed first; what cannot be removed so (a
// folder, which may hold something of the player's) is left alone and a name of this
// process's own is taken instead.
std::pair<FileDescriptor, std::string> createPending(const std::string& target) {
    std::string pending = pendingSavePath(target);
    ::unlink(pending.c_str());
    FileDescriptor file = createNew(pending);
    for (int attempt = 0; !file.valid() && errno == EEXIST && attempt < 100; ++attempt) {
        pending = pendingSavePath(target) + "." + std::to_string(::getpid()) + "." +
                  std::to_string(attempt);
        file = createNew(pending);
    }
    return {std::move(file), std::move(pending)};
}

// For a folder the player cannot write in: the file's own bytes are replaced. The new bytes
// are all in memory before the first one is written, so only a crash in the middle of one
// small write can leave a mixed file.
SaveResult rewriteInPlace(const std::string& target, const RecordsFileBytes& bytes) {
    FileDescriptor file = platform::openRegularFile(target, O_WRONLY);
    if (!file.valid()) {
        return failed(target, errno);
    }
    if (::pwrite(file.get(), bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) ||
        ::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0 ||
        ::fsync(file.get()) != 0 || !file.close()) {
        return failed(target, errno);
    }
    return {};
}

} // namespace

RecordsFile loadRecordsFile(const std::string& path) {
    RecordsFileBytes bytes{};
    long got = 0;
    if (const FileDescriptor file = platform::openRegularFile(path, O_RDONLY); file.valid()) {
        got = platform::readFully(file.get(), bytes.data(), bytes.size());
    }
    return recordsFromFileContents(
        std::span<const std::uint8_t>(bytes.data(), got > 0 ? static_cast<std::size_t>(got) : 0));
}

std::string pendingSavePath(const std::string& path) {
    return path + ".new";
}

SaveResult saveRecordsFile(const RecordsFile& record, const std::string& path) {
    const std::string target = followLinks(path);
    if (target.empty()) {
        return failed(path, errno);
    }
    struct stat old {};
    const bool oldFileThere = ::stat(target.c_str(), &old) == 0;
    if (oldFileThere && !S_ISREG(old.st_mode)) {
        return {target + (S_ISDIR(old.st_mode)
                              ? " is a folder"
                              : " is not a plain file (a named pipe or a device)")};
    }
    // A file the player may not write is not replaced behind its back, however it is reached:
    // the rename below needs only the folder's permission. A file that no one may write is
    // kept as it is by the superuser too, whom the system would let write it: marking it so
    // is the way to keep records as they are.
    if (oldFileThere && (old.st_mode & 0222) == 0) {
        return failed(target, EACCES);
    }
    if (oldFileThere && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return failed(target, errno);
    }
    const RecordsFileBytes bytes = toBytes(record);
    auto [file, pending] = createPending(target);
    if (!file.valid()) {
        const int error = errno;
        if (oldFileThere && (error == EACCES || error == EPERM)) {
            return rewriteInPlace(target, bytes);
        }
        return failed(pending, error);
    }
    if (oldFileThere) {
        ::fchmod(file.get(), old.st_mode & 0777);
    }
    if (!platform::writeFully(file.get(), bytes.data(), bytes.size()) || ::fsync(file.get()) != 0 ||
        !file.close()) {
        const int error = errno;
        ::unlink(pending.c_str());
        return failed(pending, error);
    }
    if (::rename(pending.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(pending.c_str());
        // A shared folder with the sticky bit lets no one replace another's file.
        if (oldFileThere && (error == EACCES || error == EPERM)) {
            return rewriteInPlace(target, bytes);
        }
        return failed(target, error);
    }
    syncFolder(folderOf(target));
    return {};
}

} // namespace mero
