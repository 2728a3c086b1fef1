// A program without threads of its own (a browser page) may still have a place elsewhere that
// can run a whole analysis while the program goes on with its events: a worker of the page.
// Where the program names such a place, the analyser hands it the request's text at its first
// step and afterwards only looks for the answer; where none is named, or the place fails, the
// analyser does the work itself in its steps. Either way the answer is the same.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace mero::solver {

// One analysis handed elsewhere. Dropping it abandons the work.
class AnalysisElsewhere {
public:
    virtual ~AnalysisElsewhere() = default;
    // The answer's text once it has come; nothing while the work goes on.
    virtual std::optional<std::string> answer() = 0;
    // The place could not do the work and no answer will come.
    virtual bool failed() = 0;
};

// Starts the work of a request's text elsewhere; nothing when it cannot.
using AnalysisPlace = std::function<std::unique_ptr<AnalysisElsewhere>(const std::string&)>;

// Named once by the program before any analysis starts (an empty place: none).
void analyseElsewhere(AnalysisPlace place);
// The work of a request started in the place named, if any.
std::unique_ptr<AnalysisElsewhere> startAnalysisElsewhere(const std::string& request);

} // namespace mero::solver
