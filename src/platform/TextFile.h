// A whole small file read into memory, without the stream library: the desktop program
// then never loads the stream and locale machinery, which costs memory at every start.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The file's bytes, or nothing when it cannot be opened or read, or is no regular file (a
// named pipe or a device there is never waited on). Files larger than maxBytes
// are refused too: the program reads only its own small text files.
std::optional<std::string> readTextFile(const std::string& path,
                                        std::size_t maxBytes = 4 * 1024 * 1024);

} // namespace platform
