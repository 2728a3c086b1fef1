// A job for a worker of the page (WorkerJobs.js): one text handed to a script beside the page,
// which works on it off the page's thread and answers one text. The worker is made the first
// time its script is asked for.
#pragma once

#include <optional>
#include <string>

namespace platform::web {

class BrowserWorkerJob {
public:
    // `script` is the worker's file, beside the page.
    BrowserWorkerJob(const std::string& script, const std::string& request);
    // A job still working ends its worker.
    ~BrowserWorkerJob();
    BrowserWorkerJob(const BrowserWorkerJob&) = delete;
    BrowserWorkerJob& operator=(const BrowserWorkerJob&) = delete;

    // The answer once it has come.
    std::optional<std::string> answer() const;
    // The worker could not be made or broke: no answer will come.
    bool failed() const;

private:
    int id_;
};

} // namespace platform::web
