// Running a check without the power to write where the file system says no: the superuser's
// child process becomes the user nobody; anyone else's child stays as it is.
#pragma once

#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mero::testing_support {

inline constexpr uid_t NobodyId = 65534;

// Runs check in a child process and returns its answer; false when the child could not run.
inline bool inUnprivilegedChild(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0)) {
            ::_exit(2);
        }
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

} // namespace mero::testing_support
