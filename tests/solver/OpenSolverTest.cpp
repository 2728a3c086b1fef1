// The open solver: its winning lines are legal and win; its proofs hold; it stops when told.
#include "solver/OpenSolver.h"

#include "PositionBuilder.h"
#include "game/DealNumber.h"
#include "solver/BasePolicy.h"
#include "solver/GameAnalysis.h"

#include <gtest/gtest.h>

namespace mero::solver {
namespace {

// Answers must not depend on how fast the machine or the build is: CPU time, and plenty.
OpenSolverSettings generous() {
    OpenSolverSettings settings;
    settings.timeLimit = std::chrono::minutes(2);
    settings.limitClock = LimitClock::ThreadCpu;
    return settings;
}

bool lineWins(Position position, const std::vector<Move>& line) {
    for (const Move& move : line) {
        if (!isLegal(position, move)) {
            return false;
        }
        apply(position, move);
    }
    return position.isWon();
}

TEST(OpenSolver, WinningLinesAreLegalAndWinOnEveryDifficulty) {
    // Hard deal 30 is lost by the plain rollouts of the lower levels and won by a varied one.
    for (const auto& [deal, piles] : {std::pair{1U, 4}, {28U, 4}, {30U, 4}, {2U, 5}, {3U, 6}}) {
        const Position dealt = dealtPosition(stockForDeal(deal), piles);
        const OpenResult result = solveOpen(dealt, generous());
        ASSERT_EQ(result.outcome, OpenOutcome::Won) << "deal " << deal;
        EXPECT_TRUE(lineWins(dealt, result.line)) << "deal " << deal;
    }
}

TEST(OpenSolver, ProvesALostPositionAndDoesNotDoubtAWonOne) {
    EXPECT_EQ(solveOpen(testing_support::buriedFivePosition(), generous()).outcome,
              OpenOutcome::Lost);
    const OpenResult won = solveOpen(testing_support::freeFivePosition(), generous());
    EXPECT_EQ(won.outcome, OpenOutcome::Won);
    EXPECT_TRUE(lineWins(testing_support::freeFivePosition(), won.line));
}

TEST(OpenSolver, ExactSearchAloneWinsAGameHalfPlayedAndProvesALoss) {
    // Half of a winning line of a Hard deal, then the exact search on its own.
    Position position = dealtPosition(stockForDeal(28), 4);
    const OpenResult whole = solveOpen(position, generous());
    ASSERT_EQ(whole.outcome, OpenOutcome::Won);
    for (const Move& move : whole.line) {
        if (position.stockSize <= 14 && position.upturned == 0) {
            break;
        }
        apply(position, move);
    }
    OpenSolverSettings exactOnly = generous();
    exactOnly.highestRolloutLevel = -1;
    const OpenResult result = solveOpen(position, exactOnly);
    ASSERT_EQ(result.outcome, OpenOutcome::Won);
    EXPECT_TRUE(lineWins(position, result.line));
    EXPECT_EQ(solveOpen(testing_support::buriedFivePosition(), exactOnly).outcome,
              OpenOutcome::Lost);
}

TEST(OpenSolver, AStoppedSearchKnowsNothing) {
    std::stop_source source;
    source.request_stop();
    OpenSolverSettings settings;
    settings.highestRolloutLevel = -1;
    EXPECT_EQ(solveOpen(dealtPosition(stockForDeal(28), 4), settings, source.get_token()).outcome,
              OpenOutcome::Unknown);
}

// A limit of work stops a search at the same step whatever the machine is doing.
TEST(OpenSolver, AWorkLimitStopsTheSearchAtTheSameStepEveryTime) {
    OpenSolverSettings settings;
    settings.workLimit = 40;
    const Position dealt = dealtPosition(stockForDeal(28), 4);
    for (int run = 0; run < 2; ++run) {
        SearchClock clock = SearchClock::counting(settings.workLimit, {});
        EXPECT_EQ(solveOpen(dealt, settings, clock).outcome, OpenOutcome::Unknown);
        EXPECT_EQ(clock.steps(), settings.workLimit);
    }
}

// The base policy loses deal 1 on Hard, which can be won: the analysis names the move after
// which no win was left, and it is right on both sides of that move.
TEST(GameAnalysis, NamesTheMoveAfterWhichTheGameWasLost) {
    Position position = dealtPosition(stockForDeal(1), 4);
    const Position dealt = position;
    const std::vector<Move> played = testing_support::playOnByBasePolicy(position);
    ASSERT_FALSE(position.isWon());
    const auto analysis = analyseGame(dealt, played);
    ASSERT_TRUE(analysis);
    ASSERT_EQ(analysis->verdict, GameAnalysis::Verdict::CouldHaveWon);
    EXPECT_TRUE(lineWins(dealt, analysis->winningLine));
    const int n = analysis->lastWinnableBeforeMove;
    ASSERT_GE(n, 1);
    EXPECT_EQ(analysis->losingMove, played[n - 1]);
    Position before = dealt;
    for (int i = 0; i < n - 1; ++i) {
        apply(before, played[i]);
    }
    Position after = before;
    apply(after, played[n - 1]);
    EXPECT_EQ(solveOpen(before, generous()).outcome, OpenOutcome::Won);
    EXPECT_EQ(solveOpen(after, generous()).outcome, OpenOutcome::Lost);
}

// The page runs the analysis a piece at a time between its events: the pieces must add up to
// the desktop's answer, and a piece cut short by a stop must be taken up again, not skipped.
TEST(GameAnalysis, InPiecesTheAnswerIsTheWholeAnalysis) {
    Position position = dealtPosition(stockForDeal(1), 4);
    const Position dealt = position;
    const std::vector<Move> played = testing_support::playOnByBasePolicy(position);
    const auto whole = analyseGame(dealt, played);
    ASSERT_TRUE(whole);
    GameAnalyser analyser(dealt, played);
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_FALSE(analyser.step(stopped.get_token()));
    int pieces = 0;
    while (!analyser.step()) {
        ++pieces;
    }
    EXPECT_GE(pieces, 2);
    EXPECT_EQ(analyser.answer().verdict, whole->verdict);
    EXPECT_EQ(analyser.answer().lastWinnableBeforeMove, whole->lastWinnableBeforeMove);
    EXPECT_EQ(analyser.answer().winningLine, whole->winningLine);
}

TEST(GameAnalysis, ADealWithNoWinSaysSo) {
    const auto analysis = analyseGame(testing_support::buriedFivePosition(), {});
    ASSERT_TRUE(analysis);
    EXPECT_EQ(analysis->verdict, GameAnalysis::Verdict::NeverWinnable);
}

} // namespace
} // namespace mero::solver
