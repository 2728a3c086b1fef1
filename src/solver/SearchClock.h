// When a search must stop: a deadline or a stop request, looked at every few thousand steps.
#pragma once

#include <chrono>
#include <stop_token>

namespace mero::solver {

class SearchClock {
public:
    SearchClock(std::chrono::steady_clock::time_point deadline, std::stop_token stop)
        : deadline_(deadline), stop_(std::move(stop)) {}

    bool expired() {
        if (expired_) {
            return true;
        }
        if (++steps_ % 1024 == 0) {
            expired_ = stop_.stop_requested() || std::chrono::steady_clock::now() >= deadline_;
        }
        return expired_;
    }

private:
    std::chrono::steady_clock::time_point deadline_;
    std::stop_token stop_;
    long steps_ = 0;
    bool expired_ = false;
};

} // namespace mero::solver
