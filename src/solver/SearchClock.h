// When a search must stop: after so much work, at a deadline, or at a stop request, looked at
// every few thousand steps.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <stop_token>

namespace mero::solver {

// Which time a limit counts: the wall clock, as a player waits, or the CPU time of the
// searching thread, as a measurement on a busy machine must.
enum class LimitClock { Wall, ThreadCpu };

class SearchClock {
public:
    SearchClock(std::chrono::nanoseconds limit, LimitClock kind, std::stop_token stop)
        : kind_(kind), deadline_(now() + limit), stop_(std::move(stop)) {}

    // A limit on work alone: `steps` looks at the clock, the same count on any machine under
    // any load, so the search it bounds always ends in the same place.
    static SearchClock counting(std::int64_t steps, std::stop_token stop) {
        SearchClock clock(std::chrono::hours(24 * 365), LimitClock::ThreadCpu, std::move(stop));
        clock.stepLimit_ = steps;
        return clock;
    }

    bool expired() {
        if (expired_) {
            return true;
        }
        if (++steps_ >= stepLimit_) {
            expired_ = true;
        } else if (steps_ % 1024 == 0) {
            expired_ = stop_.stop_requested() || now() >= deadline_;
        }
        return expired_;
    }

    // The steps taken so far: the work a search has done.
    std::int64_t steps() const { return steps_; }

private:
    std::chrono::nanoseconds now() const {
        if (kind_ == LimitClock::ThreadCpu) {
            timespec cpu{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
            return std::chrono::seconds(cpu.tv_sec) + std::chrono::nanoseconds(cpu.tv_nsec);
        }
        return std::chrono::steady_clock::now().time_since_epoch();
    }

    LimitClock kind_;
    std::chrono::nanoseconds deadline_;
    std::stop_token stop_;
    std::int64_t steps_ = 0;
    std::int64_t stepLimit_ = INT64_MAX;
    bool expired_ = false;
};

} // namespace mero::solver
