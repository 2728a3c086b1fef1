// Work runs on a thread of its own where the platform has threads. A browser page built
// without them thinks on its one thread: the answer is there as soon as start returns, and
// the callers keep that work short.
#include "controller/Thinking.h"

#include "controller/ThinkingOnThread.h"

#if MERO_THINKING_ON_THREAD
#include "solver/BackgroundJob.h"
#endif

namespace mero {

#if MERO_THINKING_ON_THREAD

struct Thinking::Job {
    explicit Job(Work work) : background(std::move(work)) {}
    explicit Job(Step step)
        : background([step = std::move(step)](std::stop_token stop) -> Answer {
              while (!stop.stop_requested()) {
                  if (std::optional<Answer> answer = step(stop)) {
                      return std::move(*answer);
                  }
              }
              return {};
          }) {}
    solver::BackgroundJob<Answer> background;
};

bool Thinking::busy() const {
    return job_ != nullptr;
}

std::optional<Thinking::Answer> Thinking::takeAnswer() {
    if (!job_ || !job_->background.ready()) {
        return std::nullopt;
    }
    std::optional<Answer> answer = job_->background.take();
    job_.reset();
    return answer;
}

void Thinking::waitUntilDone() const {
    if (job_) {
        job_->background.waitUntilReady();
    }
}

#else

struct Thinking::Job {
    explicit Job(Work work) : answer(work(std::stop_token{})) {}
    explicit Job(Step pieces) : step(std::move(pieces)) {}
    Step step;
    std::optional<Answer> answer;
};

bool Thinking::busy() const {
    return job_ != nullptr;
}

std::optional<Thinking::Answer> Thinking::takeAnswer() {
    if (!job_) {
        return std::nullopt;
    }
    if (!job_->answer) {
        job_->answer = job_->step(std::stop_token{});
        if (!job_->answer) {
            return std::nullopt;
        }
    }
    Answer answer = std::move(*job_->answer);
    job_.reset();
    return answer;
}

// Where time only moves when told to, the pieces left run now, as the thread's work would
// have finished before the clock moved: a script sees the same lines with and without threads.
void Thinking::waitUntilDone() const {
    while (job_ && !job_->answer) {
        job_->answer = job_->step(std::stop_token{});
    }
}

#endif

Thinking::Thinking() = default;

Thinking::~Thinking() {
    cancel();
}

void Thinking::start(Work work, std::int64_t nowMs) {
    cancel();
    startedMs_ = nowMs;
    job_ = std::make_unique<Job>(std::move(work));
}

void Thinking::startInSteps(Step step, std::int64_t nowMs) {
    cancel();
    startedMs_ = nowMs;
    job_ = std::make_unique<Job>(std::move(step));
}

void Thinking::cancel() {
#if MERO_THINKING_ON_THREAD
    if (job_) {
        job_->background.cancel();
    }
#endif
    job_.reset(); // the background job joins its thread here
}

} // namespace mero
