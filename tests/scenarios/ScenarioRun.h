// Running one scenario: its script through merovantile-script, split into runs, and the
// combined event log compared with the expected lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mero::scenario {

struct ScenarioScript {
    std::vector<std::string> options; // from "# options:" lines, $DIR and $SCENARIOS
                                      // replaced
    std::vector<std::string> runs;    // the script text of each run
};

// The words of an options line; double quotes group words with blanks.
std::vector<std::string> splitOptions(std::string_view text);

// Lines "# options: ..." give the driver's options, "# restart" starts the next run in the
// same program directory, and "# include FILE" takes in the lines of a file of the scenario
// folder. In all of them $DIR is the test's own directory and $SCENARIOS the scenario folder.
ScenarioScript readScenarioScript(std::string_view text, std::string_view directory,
                                  std::string_view scenarioFolder);

struct DriverResult {
    std::vector<std::string> lines; // standard output, one entry per line
    int status = -1;                // exit status, -1 when it did not exit normally
};

DriverResult runDriver(const std::string& driver, const std::vector<std::string>& arguments);

// The log a scenario's expected file describes: each run's lines, then "exit status N" when N
// is not 0, with "restart" between runs.
std::vector<std::string> combinedLog(const std::vector<DriverResult>& results);

// Whether the log matches the expected lines, where a line "..." stands for any number of
// lines (none included).
bool matchesExpected(const std::vector<std::string>& log, const std::vector<std::string>& expected);

std::vector<std::string> splitLines(std::string_view text);

} // namespace mero::scenario
