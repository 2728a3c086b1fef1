// The command line of merovantile-solve.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mero::solve {

enum class PlayerKind { Greedy, Normal };

struct SolveOptions {
    int wastePiles = 4;
    std::uint32_t firstDeal = 1;
    std::uint32_t lastDeal = 1;
    PlayerKind player = PlayerKind::Normal;
    bool open = false;
    // --samples: the fair player's sampled stocks per choice, 0 for its usual number.
    int samples = 0;
    // --line: each won deal's winning line, or with a fair player every move of each game, one
    // move a line.
    bool printLine = false;
    int threads = 1;
    bool help = false;
};

// The options, or an error message naming what is wrong.
struct ParsedOptions {
    std::optional<SolveOptions> options;
    std::string error;
};

ParsedOptions parseSolveOptions(const std::vector<std::string>& arguments);

extern const char* const SolveUsage;

} // namespace mero::solve
