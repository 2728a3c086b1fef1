// The defaults of a backend that has nothing of its own to say: the system's clocks and the
// program's own path, as every desktop offers them.
#include "platform/Backend.h"

#include <ctime>
#include <stdexcept>
#include <unistd.h>

namespace platform {

std::int64_t Backend::nowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

LocalDateTime Backend::localDateTime() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec,
            static_cast<int>(now.tv_nsec / 1'000'000)};
}

std::string Backend::moduleFileName() const {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
        throw std::runtime_error("cannot read the program's own path from /proc/self/exe");
    }
    path.resize(static_cast<std::size_t>(length));
    return path;
}

} // namespace platform
