// Rollouts of rising level first, since most deals fall to them in moments; the exact search
// for the rest.
#include "solver/OpenSolver.h"

#include "solver/BasePolicy.h"
#include "solver/ExactSearch.h"
#include "solver/NestedRollout.h"
#include "solver/ProvenLost.h"

#include <array>

namespace mero::solver {

namespace {

// One pass of nested rollouts: plain at `level`, or, with `seeds`, that many passes whose base
// policy takes near-equal options in a random order. A deal the plain pass loses is usually won
// by one of a few dozen cheap varied passes long before the next level would finish, so each
// level's varied passes come before the next level.
struct RolloutStage {
    int level;
    int seeds;
};
constexpr std::array<RolloutStage, 8> RolloutStages{
    {{0, 0}, {1, 0}, {1, 64}, {2, 0}, {2, 16}, {3, 0}, {3, 4}, {4, 0}}};
constexpr int JitterSize = 5;
constexpr int WinningScore = WinBonus + FoundationCards * Foundations;

} // namespace

OpenResult solveOpen(const Position& position, const OpenSolverSettings& settings,
                     std::stop_token stop) {
    SearchClock clock = settings.workLimit > 0
                            ? SearchClock::counting(settings.workLimit, std::move(stop))
                            : SearchClock(settings.timeLimit, settings.limitClock, std::move(stop));
    return solveOpen(position, settings, clock);
}

OpenResult solveOpen(const Position& position, const OpenSolverSettings& settings,
                     SearchClock& clock) {
    OpenResult result;
    if (position.isWon()) {
        result.outcome = OpenOutcome::Won;
        return result;
    }
    if (settings.pruneWithRelaxation ? isProvenLost(position) : isLost(position)) {
        result.outcome = OpenOutcome::Lost;
        return result;
    }
    for (const RolloutStage& stage : RolloutStages) {
        if (stage.level > settings.highestRolloutLevel) {
            break;
        }
        for (int seed = stage.seeds == 0 ? 0 : 1; seed <= stage.seeds && !clock.expired(); ++seed) {
            RolloutJitter jitter{SolverRandom(static_cast<std::uint64_t>(seed)), JitterSize};
            RolloutLine line =
                nestedRollout(position, stage.level, clock, seed == 0 ? nullptr : &jitter);
            if (line.score >= WinningScore) {
                result.outcome = OpenOutcome::Won;
                result.line = std::move(line.moves);
                return result;
            }
        }
    }
    return exactSearch(position, settings.pruneWithRelaxation, clock);
}

} // namespace mero::solver
