// File access for the records: a bounded read, and a save that replaces the old file only
// once the new one is complete on disk.
#include "records/RecordsFileStorage.h"

#include "platform/FileDescriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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
    const RecordsFileBytes bytes = toBytes(record);
    const std::string pending = pendingSavePath(target);
    // A stale file of an interrupted save, or anything planted under the new file's name, goes
    // first: the exclusive creation below would refuse it, and never writes through it.
    ::unlink(pending.c_str());
    FileDescriptor file(
        ::open(pending.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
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
