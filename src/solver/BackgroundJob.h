// Thinking off the window's thread: a job starts at once on a thread of its own, the game's
// controller polls it (whenever the window's timer asks) and takes the result when it is
// there, and cancelling (or dropping the job) asks the work to stop and waits for it, which
// the work honours within milliseconds.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <stop_token>
#include <thread>

namespace mero::solver {

template <typename Result>
class BackgroundJob {
public:
    using Work = std::function<Result(std::stop_token)>;

    explicit BackgroundJob(Work work) {
        std::packaged_task<Result(std::stop_token)> task(std::move(work));
        result_ = task.get_future();
        thread_ = std::jthread(
            [task = std::move(task)](std::stop_token stop) mutable { task(std::move(stop)); });
    }

    BackgroundJob(BackgroundJob&&) noexcept = default;
    BackgroundJob& operator=(BackgroundJob&&) noexcept = default;
    ~BackgroundJob() = default; // the thread is asked to stop and joined

    // Whether the result can be taken without waiting.
    bool ready() const {
        return result_.valid() &&
               result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    // The result once ready, taken only once; nothing before.
    std::optional<Result> take() {
        if (!ready()) {
            return std::nullopt;
        }
        return result_.get();
    }

    // Asks the work to stop; the result, when it comes, is the work's answer to being stopped.
    void cancel() { thread_.request_stop(); }

    // Blocks until the result is there, leaving it to be taken.
    void waitUntilReady() const {
        if (result_.valid()) {
            result_.wait();
        }
    }

    // Waits for the result, for callers that are not a window.
    Result wait() { return result_.get(); }

private:
    std::future<Result> result_;
    std::jthread thread_;
};

} // namespace mero::solver
