// Plain POSIX file access, with the checks every reader of an outside file needs.
#include "platform/FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

void FileDescriptor::reset() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool FileDescriptor::close() {
    const int fd = release();
    return fd >= 0 && ::close(fd) == 0;
}

FileDescriptor openRegularFile(const std::string& path, int flags) {
    // Opening a named pipe for reading waits for a writer, and opening a device can do
    // anything, so the kind of file is asked first; fstat below closes the gap between the
    // two looks.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return {};
    }
    FileDescriptor file(::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid()) {
        return {};
    }
    if (::fstat(file.get(), &status) != 0) {
        return {};
    }
    if (!S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return {};
    }
    if ((flags & O_NONBLOCK) == 0) {
        ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    }
    return file;
}

long readFully(int fd, void* buffer, unsigned long size) {
    auto* at = static_cast<char*>(buffer);
    unsigned long filled = 0;
    while (filled < size) {
        const ssize_t got = ::read(fd, at + filled, size - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<unsigned long>(got);
    }
    return static_cast<long>(filled);
}

bool writeFully(int fd, const void* data, unsigned long size) {
    const auto* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, at, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        at += written;
        size -= static_cast<unsigned long>(written);
    }
    return true;
}

} // namespace platform
