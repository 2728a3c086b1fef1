// Through the page's worker jobs (Module.mero.workerJobs).
#include "platform/web/BrowserWorker.h"

#include <cstdlib>
#include <emscripten.h>
#include <memory>

namespace {

// clang-format off
EM_JS(int, mero_worker_start, (const char* script, const char* request), {
    return Module.mero.workerJobs.start(UTF8ToString(script), UTF8ToString(request));
});
// Maps the page's state text to JobState: "working" is 0, "answered" is 1, and anything else is 2.
EM_JS(int, mero_worker_state, (int id), {
    const state = Module.mero.workerJobs.state(id);
    return state === "working" ? 0 : state === "answered" ? 1 : 2;
});
// Returns a malloc'd copy that answer() frees. A missing answer becomes an empty string.
EM_JS(char*, mero_worker_answer, (int id), {
    const answer = Module.mero.workerJobs.answer(id) || "";
    const size = lengthBytesUTF8(answer) + 1;
    const text = _malloc(size);
    stringToUTF8(answer, text, size);
    return text;
});
EM_JS(void, mero_worker_end, (int id), { Module.mero.workerJobs.end(id); });
// clang-format on

enum JobState { Working = 0, Answered = 1, Failed = 2 };

} // namespace

namespace platform::web {

// The id the page returns names this job in every later call.
BrowserWorkerJob::BrowserWorkerJob(const std::string& script, const std::string& request)
    : id_(mero_worker_start(script.c_str(), request.c_str())) {}

// Ends the job on the page whatever its state.
BrowserWorkerJob::~BrowserWorkerJob() {
    mero_worker_end(id_);
}

std::optional<std::string> BrowserWorkerJob::answer() const {
    // Both working and failed give nullopt here; failed() tells the two apart.
    if (mero_worker_state(id_) != Answered) {
        return std::nullopt;
    }
    const std::unique_ptr<char, decltype(&std::free)> text(mero_worker_answer(id_), &std::free);
    return text ? std::string(text.get()) : std::string();
}

bool BrowserWorkerJob::failed() const {
    return mero_worker_state(id_) == Failed;
}

} // namespace platform::web
