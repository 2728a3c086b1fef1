// Winnable positions only ever lead back to winnable ones, so the last winnable position of a
// game is found by halving: a handful of open solves instead of one per move.
#include "solver/GameAnalysis.h"

namespace mero::solver {
namespace {

std::vector<Position> positionsOf(const Position& dealt, const std::vector<Move>& played) {
    std::vector<Position> positions{dealt};
    for (const Move& move : played) {
        Position next = positions.back();
        if (!isLegal(next, move)) {
            break;
        }
        apply(next, move);
        positions.push_back(next);
    }
    return positions;
}

} // namespace

std::optional<GameAnalysis> analyseGame(const Position& dealt, const std::vector<Move>& played,
                                        const OpenSolverSettings& settings, std::stop_token stop) {
    const auto deadline = std::chrono::steady_clock::now() + settings.timeLimit;
    auto solveBefore = [&](const Position& position) -> std::optional<OpenResult> {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return OpenResult{};
        }
        OpenSolverSettings probe = settings;
        probe.timeLimit = left;
        OpenResult result = solveOpen(position, probe, stop);
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        return result;
    };
    GameAnalysis analysis;
    const auto fromDeal = solveBefore(dealt);
    if (!fromDeal) {
        return std::nullopt;
    }
    if (fromDeal->outcome != OpenOutcome::Won) {
        analysis.verdict = fromDeal->outcome == OpenOutcome::Lost
                               ? GameAnalysis::Verdict::NeverWinnable
                               : GameAnalysis::Verdict::NoAnswer;
        return analysis;
    }
    analysis.winningLine = fromDeal->line;
    const std::vector<Position> positions = positionsOf(dealt, played);
    const Position& last = positions.back();
    if (!isLost(last)) {
        const auto end = solveBefore(last);
        if (!end) {
            return std::nullopt;
        }
        if (end->outcome != OpenOutcome::Lost) {
            analysis.verdict = GameAnalysis::Verdict::NoAnswer; // no move of the game lost it
            return analysis;
        }
    }
    // positions[winnable] is known winnable, positions[unwinnable] known not to be.
    std::size_t winnable = 0;
    std::size_t unwinnable = positions.size() - 1;
    if (unwinnable == 0) {
        return analysis; // NoAnswer: nothing was played
    }
    while (unwinnable - winnable > 1) {
        const std::size_t middle = winnable + (unwinnable - winnable) / 2;
        const auto probe = solveBefore(positions[middle]);
        if (!probe) {
            return std::nullopt;
        }
        if (probe->outcome == OpenOutcome::Unknown) {
            return analysis; // NoAnswer
        }
        (probe->outcome == OpenOutcome::Won ? winnable : unwinnable) = middle;
    }
    analysis.verdict = GameAnalysis::Verdict::CouldHaveWon;
    analysis.lastWinnableBeforeMove = static_cast<int>(unwinnable);
    analysis.losingMove = played[unwinnable - 1];
    return analysis;
}

} // namespace mero::solver
