// The game's one piece of thinking at a time: work that computes advice off the caller's
// thread, and the advice, taken on the caller's thread once it looks and finds the work done.
// Starting new work or cancelling drops the old work and its answer. The caller tells the time,
// so the job needs no clock of its own.
#pragma once

#include "controller/Advice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace mero {

class Thinking {
public:
    using Answer = Advice;
    // Must not touch the game in play: it runs on a thread of its own, given copies of what it
    // needs.
    using Work = std::function<Answer(std::stop_token)>;
    // Work in pieces: each call does one piece and gives the answer once there is one. On a
    // thread the pieces run one after another; without threads one piece runs each time the
    // caller looks for the answer, so the caller's events go on between them.
    using Step = std::function<std::optional<Answer>(std::stop_token)>;

    Thinking();
    ~Thinking();
    Thinking(const Thinking&) = delete;
    Thinking& operator=(const Thinking&) = delete;

    void start(Work work, std::int64_t nowMs);
    void startInSteps(Step step, std::int64_t nowMs);
    // Asks the work to stop and waits for it, which takes milliseconds; its answer is dropped.
    void cancel();
    bool busy() const;
    std::int64_t startedMs() const { return startedMs_; }
    // The answer once the work is done (Nothing when the work had nothing to say), taken once;
    // nothing while it is still thinking or when nothing was started.
    std::optional<Answer> takeAnswer();
    // Blocks until the work is done.
    void waitUntilDone() const;

private:
    struct Job;
    std::unique_ptr<Job> job_;
    std::int64_t startedMs_ = 0;
};

} // namespace mero
