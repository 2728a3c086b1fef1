// File access for the records: a bounded read, and a save that replaces the old file only
// once the new one is complete on disk.
#include "records/RecordsFileStorage.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace mero {
namespace {

// Closes the descriptor when the save leaves, however it leaves.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and says whether the close, the last chance to report a write error,
    // succeeded.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Reads at most `limit` bytes from the start of the file; fewer when the file is shorter.
std::vector<std::uint8_t> readHeadOfFile(const std::string& path, std::size_t limit) {
    std::vector<std::uint8_t> contents;
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        return contents;
    }
    contents.resize(limit);
    std::size_t filled = 0;
    while (filled < limit) {
        const ssize_t got = ::read(file.get(), contents.data() + filled, limit - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    contents.resize(filled);
    return contents;
}

} // namespace

RecordsFile loadRecordsFile(const std::string& path) {
    return recordsFromFileContents(readHeadOfFile(path, RecordsFileSize));
}

std::string pendingSavePath(const std::string& path) {
    return path + ".new";
}

bool saveRecordsFile(const RecordsFile& record, const std::string& path) {
    const std::string pending = pendingSavePath(path);
    const RecordsFileBytes bytes = toBytes(record);
    {
        FileDescriptor file(
            ::open(pending.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
        if (!file.valid()) {
            return false;
        }
        const bool written = writeAll(file.get(), bytes.data(), bytes.size()) &&
                             ::fsync(file.get()) == 0 && file.close();
        if (!written) {
            ::unlink(pending.c_str());
            return false;
        }
    }
    if (::rename(pending.c_str(), path.c_str()) != 0) {
        ::unlink(pending.c_str());
        return false;
    }
    return true;
}

} // namespace mero
