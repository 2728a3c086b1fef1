// A disk with little room left, without a disk of its own: in a child process files may grow
// only to a given size, as on a disk that fills up, and the room can be given back later in
// the same process, as when the player frees space.
#pragma once

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mero::testing_support {

// Runs check in a child process and returns its answer; false when the child could not run.
inline bool inChildProcess(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// In the child: a write past `bytes` of any file fails with EFBIG, as a full disk fails with
// ENOSPC (and no signal ends the process). Only for a child process: the room cannot be
// given back beyond the hard limit.
inline bool leaveRoomOnDisk(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

inline bool freeDiskRoom() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

} // namespace mero::testing_support
