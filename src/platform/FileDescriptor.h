// A file descriptor that is closed when its owner goes, and the safe opening of a file the
// program expects to be a plain one.
#pragma once

#include <string>

namespace platform {

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = other.release();
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset();
    // Closes now and says whether the close, the last chance to hear of a write error,
    // succeeded.
    bool close();

private:
    int fd_ = -1;
};

// Opens path (following symbolic links) with the given open(2) flags, but only when it is a
// regular file: a named pipe, a device or a folder in its place is refused with errno EINVAL
// (EISDIR for a folder) and never waited on, as O_NONBLOCK is in force for the opening.
// O_NONBLOCK is cleared again once the file is known to be regular.
FileDescriptor openRegularFile(const std::string& path, int flags);

// Reads until `size` bytes are in or the file ends; returns how many came, or -1 on an error.
long readFully(int fd, void* buffer, unsigned long size);

// Writes every byte; false on an error.
bool writeFully(int fd, const void* data, unsigned long size);

} // namespace platform
