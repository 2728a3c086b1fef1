// The open solver, for after a game: it reads the real stock. Nested rollouts of rising level
// look for a winning line first; then an exact search with a transposition table, pruned by
// the proven-lost relaxation, either finds one or proves that none exists.
#pragma once

#include "solver/Position.h"
#include "solver/SearchClock.h"

#include <chrono>
#include <stop_token>
#include <vector>

namespace mero::solver {

enum class OpenOutcome { Won, Lost, Unknown };

struct OpenResult {
    OpenOutcome outcome = OpenOutcome::Unknown;
    std::vector<Move> line; // for Won: every move from the position to the win, turns included
};

struct OpenSolverSettings {
    std::chrono::milliseconds timeLimit{10000};
    LimitClock limitClock = LimitClock::Wall;
    // When above zero, the search is bounded by this many steps of work instead of by time, so
    // its answer does not depend on the machine or its load; OpenSolverStepsPerSecond steps
    // take about a second.
    long workLimit = 0;
    int highestRolloutLevel = 4;
    // Off only to check the relaxation against searches that do not use it.
    bool pruneWithRelaxation = true;
};

// About how many steps of work the open solver does in a second of one core's time, measured
// on the Hard deals it needs longest for.
inline constexpr long OpenSolverStepsPerSecond = 500000;

// Cancelling gives Unknown. The search is deterministic; only the time limit can cut it short.
OpenResult solveOpen(const Position& position, const OpenSolverSettings& settings,
                     std::stop_token stop = {});
// The same on a clock the caller keeps, which tells afterwards how much work the search did.
OpenResult solveOpen(const Position& position, const OpenSolverSettings& settings,
                     SearchClock& clock);

} // namespace mero::solver
