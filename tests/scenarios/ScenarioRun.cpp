// Running scenarios through the script driver and comparing their logs.
#include "ScenarioRun.h"

#include <cerrno>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawn so the driver inherits this process's environment.
extern char** environ;

namespace mero::scenario {
namespace {

// A line with this prefix adds its words to the script's options and is still kept in the run's
// text. Only the restart line is dropped from the runs.
constexpr std::string_view OptionsPrefix = "# options:";
constexpr std::string_view RestartLine = "# restart";
constexpr std::string_view IncludePrefix = "# include ";

// After each replacement the search resumes past the inserted text, so a value that contains
// `from` is not replaced again. For example, "$DIR" replaced by "/a/$DIR" yields "/a/$DIR", not an
// endless expansion.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace

// Splits on '\n' only, so any '\r' stays in the line. A trailing newline adds no empty last line
// and an empty text gives no lines, but "a\n\nb" keeps its empty middle line.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Splits on spaces and tabs outside double quotes. The quotes themselves are dropped but still
// start a word, so `a "b c" ""` gives a, b c and an empty word. An unclosed quote runs to the end
// of the text.
std::vector<std::string> splitOptions(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) {
                words.push_back(std::move(word));
                word.clear();
            }
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(std::move(word));
    }
    return words;
}

namespace {

std::string readText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The lines with every "# include FILE" replaced by the lines of FILE, a file of the scenario
// folder (included files may include others).
std::vector<std::string> expandedLines(std::string_view text, std::string_view scenarioFolder,
                                       int depth = 0) {
    // More than eight levels of nested includes throw, so a file that includes itself fails
    // instead of recursing without end.
    if (depth > 8) {
        throw std::runtime_error("includes nested too deeply");
    }
    std::vector<std::string> lines;
    for (std::string& line : splitLines(text)) {
        if (!line.starts_with(IncludePrefix)) {
            lines.push_back(std::move(line));
            continue;
        }
        // The rest of the line is taken verbatim as a path inside the scenario folder, trailing
        // spaces included.
        const std::string path =
            std::string(scenarioFolder) + "/" + line.substr(IncludePrefix.size());
        for (std::string& included : expandedLines(readText(path), scenarioFolder, depth + 1)) {
            lines.push_back(std::move(included));
        }
    }
    return lines;
}

} // namespace

ScenarioScript readScenarioScript(std::string_view text, std::string_view directory,
                                  std::string_view scenarioFolder) {
    ScenarioScript script;
    // The first run exists before any line is read, so lines before the first restart have a run
    // to go into.
    script.runs.emplace_back();
    for (std::string line : expandedLines(text, scenarioFolder)) {
        // Substitution happens after includes are expanded, so included lines get $DIR and
        // $SCENARIOS replaced too. $DIR is replaced first.
        line = replaced(replaced(std::move(line), "$DIR", directory), "$SCENARIOS", scenarioFolder);
        if (line.starts_with(OptionsPrefix)) {
            for (std::string& word : splitOptions(line.substr(OptionsPrefix.size()))) {
                script.options.push_back(std::move(word));
            }
        } else if (line == RestartLine) {
            script.runs.emplace_back();
            continue;
        }
        script.runs.back() += line + "\n";
    }
    return script;
}

DriverResult runDriver(const std::string& driver, const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    // In the child, standard output becomes the pipe's write end, and both original pipe
    // descriptors are closed.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

    std::vector<std::string> all = {driver};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, driver.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        throw std::runtime_error("cannot start " + driver);
    }
    std::string output;
    char buffer[4096];
    // Reads until end of file and retries when a signal interrupts the read. Any other read error
    // stops the loop with the output gathered so far.
    while (true) {
        const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n > 0) {
            output.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The status is -1 when the driver did not exit on its own, for example when it was killed by
    // a signal.
    return {splitLines(output), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Joins the runs' lines with a "restart" line between consecutive runs, and adds "exit status N"
// after any run that ended nonzero, so a failed run shows in the compared log.
std::vector<std::string> combinedLog(const std::vector<DriverResult>& results) {
    std::vector<std::string> log;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (i > 0) {
            log.emplace_back("restart");
        }
        log.insert(log.end(), results[i].lines.begin(), results[i].lines.end());
        if (results[i].status != 0) {
            log.push_back("exit status " + std::to_string(results[i].status));
        }
    }
    return log;
}

// Matches the log against the expected lines, where a "..." line stands for any number of log
// lines, none included. {"a", "...", "c"} matches both {"a", "x", "y", "c"} and {"a", "c"}.
bool matchesExpected(const std::vector<std::string>& log,
                     const std::vector<std::string>& expected) {
    // matches[i][j]: log from i on matches expected from j on.
    const std::size_t n = log.size();
    const std::size_t m = expected.size();
    std::vector<std::vector<char>> matches(n + 1, std::vector<char>(m + 1, 0));
    matches[n][m] = 1;
    // Filled from the end backwards, so row i + 1 and column j + 1 are ready before they are
    // needed. In the last column, only matches[n][m] is true, because leftover log lines cannot
    // match an empty expectation.
    for (std::size_t j = m; j-- > 0;) {
        for (std::size_t i = n + 1; i-- > 0;) {
            if (expected[j] == "...") {
                // "..." either matches nothing and moves on to the next expected line, or takes
                // one more log line and stays in place.
                matches[i][j] = matches[i][j + 1] || (i < n && matches[i + 1][j]);
            } else {
                matches[i][j] = i < n && log[i] == expected[j] && matches[i + 1][j + 1];
            }
        }
    }
    return matches[0][0] != 0;
}

} // namespace mero::scenario
