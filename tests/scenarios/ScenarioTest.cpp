// Every NAME.script with a NAME.expected beside it, run through merovantile-script: its event
// lines must match the expected ones. A failure prints the whole log.
#include "ScenarioRun.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace mero::scenario {
namespace {

namespace fs = std::filesystem;

// Opens the file in binary mode so its bytes come through unchanged; if the file cannot be opened,
// nothing is inserted and the result is an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Splits the compiled-in MERO_SCENARIOS list at semicolons and drops empty entries, so "a;;b"
// gives {"a", "b"} and a trailing ';' adds nothing.
std::vector<std::string> scenarioNames() {
    std::vector<std::string> names;
    std::string list = MERO_SCENARIOS;
    // The bound is "<=" so that the entry after the last ';' is still read; the loop ends once at
    // passes the end.
    for (std::size_t at = 0; at <= list.size();) {
        // find gives npos when no ';' is left, and min turns that into the end of the list.
        const std::size_t end = std::min(list.find(';', at), list.size());
        if (end > at) {
            names.push_back(list.substr(at, end - at));
        }
        at = end + 1;
    }
    return names;
}

// Prefixes each line with its one-based number and a tab, the same numbering firstDifference uses
// in its message.
std::string numbered(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += std::to_string(i + 1) + "\t" + lines[i] + "\n";
    }
    return text;
}

// Where the match fails: the first expected line that no way of matching the lines before
// it can meet, with the log lines it was tried against.
std::string firstDifference(const std::vector<std::string>& log,
                            const std::vector<std::string>& expected) {
    // reachable[i]: the expected lines so far can match exactly the first i log lines.
    std::vector<char> reachable(log.size() + 1, 0);
    // Before any expected line is used, only the empty prefix of the log is matched.
    reachable[0] = 1;
    for (std::size_t j = 0; j < expected.size(); ++j) {
        std::vector<char> next(log.size() + 1, 0);
        bool any = false;
        for (std::size_t i = 0; i <= log.size(); ++i) {
            if (!reachable[i]) {
                continue;
            }
            // A "..." line can swallow any number of log lines, so every position from i to the
            // end becomes reachable.
            if (expected[j] == "...") {
                std::fill(next.begin() + static_cast<std::ptrdiff_t>(i), next.end(), 1);
                any = true;
            } else if (i < log.size() && log[i] == expected[j]) {
                next[i + 1] = 1;
                any = true;
            }
        }
        if (!any) {
            const auto first = std::find(reachable.begin(), reachable.end(), 1) - reachable.begin();
            return "expected line " + std::to_string(j + 1) + " \"" + expected[j] +
                   "\" is not in the log where it should be (from log line " +
                   std::to_string(first + 1) + " on)";
        }
        reachable = std::move(next);
    }
    // Every expected line found a place, but no way of matching ends exactly at the last log line,
    // so log lines are left over.
    return "the log goes on after the last expected line";
}

// Each scenario gets its own temporary directory, named by process id and scenario, so runs of
// different scenarios or processes do not share files; leftovers are removed before and the
// directory is removed after.
class Scenario : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        directory = fs::temp_directory_path() /
                    ("merovantile-scenario-" + std::to_string(::getpid()) + "-" + GetParam());
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }

    fs::path directory;
};

// The driver built beside the tests, or another build of it (the WebAssembly one under node)
// named by MERO_SCRIPT_DRIVER.
std::string scriptDriver() {
    // A set, non-empty MERO_SCENARIO_DRIVER-style override from the environment wins; an empty
    // value falls back to the compiled-in driver path.
    const char* chosen = std::getenv("MERO_SCRIPT_DRIVER");
    return chosen != nullptr && *chosen != '\0' ? chosen : MERO_SCRIPT_DRIVER;
}

TEST_P(Scenario, EventLogMatchesExpected) {
    const fs::path folder = MERO_SCENARIO_DIR;
    const ScenarioScript script = readScenarioScript(readFile(folder / (GetParam() + ".script")),
                                                     directory.string(), folder.string());
    const std::vector<std::string> expected =
        splitLines(readFile(folder / (GetParam() + ".expected")));

    std::vector<DriverResult> results;
    // All runs use the same directory, which $DIR names in the options, so a run after "# restart"
    // sees what the earlier run left behind.
    for (std::size_t run = 0; run < script.runs.size(); ++run) {
        const fs::path scriptFile = directory / ("run" + std::to_string(run + 1) + ".script");
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the driver reads it.
        std::ofstream(scriptFile) << script.runs[run];
        std::vector<std::string> arguments = script.options;
        arguments.push_back(scriptFile.string());
        results.push_back(runDriver(scriptDriver(), arguments));
    }
    const std::vector<std::string> log = combinedLog(results);
    // The message after << is built only when the match fails, so firstDifference runs only for a
    // failing log.
    EXPECT_TRUE(matchesExpected(log, expected))
        << GetParam() << ": " << firstDifference(log, expected) << "\n--- event log ---\n"
        << numbered(log) << "--- expected ---\n"
        << numbered(expected);
}

// Test names may hold only letters, digits and underscores, so every other character of a scenario
// name becomes '_', e.g. "deal-9.win" becomes "deal_9_win".
INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, testing::ValuesIn(scenarioNames()),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });
// Keeps an empty scenario list from being reported as an error by the test framework.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Scenario);

TEST(ScenarioLog, DotsStandForAnyNumberOfLines) {
    const std::vector<std::string> log = {"title \"x\"", "beep", "timer set 1 1000", "beep"};
    EXPECT_TRUE(matchesExpected(log, {"...", "beep"}));
    EXPECT_TRUE(matchesExpected(log, {"title \"x\"", "...", "timer set 1 1000", "...", "beep"}));
    EXPECT_TRUE(matchesExpected(log, {"title \"x\"", "beep", "timer set 1 1000", "beep", "..."}));
    EXPECT_FALSE(matchesExpected(log, {"title \"x\"", "beep"}));
    // After "...", "title" would have to be the last log line, and it is the first.
    EXPECT_FALSE(matchesExpected(log, {"...", "title \"x\""}));
    EXPECT_FALSE(matchesExpected(log, {"beep", "..."}));
}

// A run ending with status 0 adds no status line; status 3 appends "exit status 3" after that
// run's own lines.
TEST(ScenarioLog, RunsAreJoinedWithTheirFailingStatus) {
    const std::vector<DriverResult> results = {{{"a"}, 0}, {{"b", "error: x"}, 3}};
    EXPECT_EQ(combinedLog(results),
              (std::vector<std::string>{"a", "restart", "b", "error: x", "exit status 3"}));
}

// The quoted time stays one word, $DIR becomes "/tmp/x", and the "# restart" line itself belongs
// to neither run.
TEST(ScenarioScriptFile, OptionsAndRestartsAreTakenFromComments) {
    const ScenarioScript script =
        readScenarioScript("# options: --dir $DIR --time \"1992-07-04 10:00:00\"\n"
                           "command 121\nexit\n# restart\ndump\n",
                           "/tmp/x", "/src/scenarios");
    EXPECT_EQ(script.options,
              (std::vector<std::string>{"--dir", "/tmp/x", "--time", "1992-07-04 10:00:00"}));
    ASSERT_EQ(script.runs.size(), 2u);
    EXPECT_EQ(script.runs[1], "dump\n");
}

} // namespace
} // namespace mero::scenario
