// The CPU time the calling thread has used: what the solver's budgets and its measuring tools
// count, so that a busy machine changes neither.
#pragma once

#include <ctime>

namespace mero::solver {

inline double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace mero::solver
