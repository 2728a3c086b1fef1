// Rollouts of rising level first, since most deals fall to them in moments; the exact search
// for the rest.
#include "solver/OpenSolver.h"

#include "solver/BasePolicy.h"
#include "solver/ExactSearch.h"
#include "solver/NestedRollout.h"
#include "solver/ProvenLost.h"

namespace mero::solver {

OpenResult solveOpen(const Position& position, const OpenSolverSettings& settings,
                     std::stop_token stop) {
    SearchClock clock(settings.timeLimit, settings.limitClock, std::move(stop));
    OpenResult result;
    if (position.isWon()) {
        result.outcome = OpenOutcome::Won;
        return result;
    }
    if (settings.pruneWithRelaxation ? isProvenLost(position) : isLost(position)) {
        result.outcome = OpenOutcome::Lost;
        return result;
    }
    for (int level = 0; level <= settings.highestRolloutLevel && !clock.expired(); ++level) {
        RolloutLine line = nestedRollout(position, level, clock);
        if (line.score >= WinBonus + FoundationCards * Foundations) {
            result.outcome = OpenOutcome::Won;
            result.line = std::move(line.moves);
            return result;
        }
    }
    return exactSearch(position, settings.pruneWithRelaxation, clock);
}

} // namespace mero::solver
