/*
 * Reads a whole file into memory in 4096-byte chunks through openRegularFile and readFully. It
 * gives up with nothing on an open or read failure, or as soon as the running total would pass
 * maxBytes. A chunk shorter than the buffer is taken as the end of the file.
 */
#include "platform/TextFile.h"

#include "platform/FileDescriptor.h"

#include <fcntl.h>

namespace platform {

std::optional<std::string> readTextFile(const std::string& path, std::size_t maxBytes) {
    const FileDescriptor file = openRegularFile(path, O_RDONLY);
    if (!file.valid()) {
        return std::nullopt;
    }
    std::string text;
    char chunk[4096];
    for (;;) {
        const long got = readFully(file.get(), chunk, sizeof chunk);
        if (got < 0) {
            return std::nullopt;
        }
        if (text.size() + static_cast<std::size_t>(got) > maxBytes) {
            return std::nullopt;
        }
        text.append(chunk, static_cast<std::size_t>(got));
        if (static_cast<std::size_t>(got) < sizeof chunk) {
            return text;
        }
    }
}

} // namespace platform
