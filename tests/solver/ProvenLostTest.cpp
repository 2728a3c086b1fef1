// Proven lost: certain when it says so, and never about a position that can still be won.
#include "solver/ProvenLost.h"

#include "PositionBuilder.h"
#include "game/DealNumber.h"
#include "solver/BasePolicy.h"
#include "solver/OpenSolver.h"

#include <gtest/gtest.h>

namespace mero::solver {
namespace {

TEST(ProvenLost, ACardBuriedUnderOneNeededAfterItLosesWhateverTheStock) {
    EXPECT_TRUE(isProvenLost(testing_support::buriedFivePosition()));
    EXPECT_FALSE(isLost(testing_support::buriedFivePosition()));
    EXPECT_FALSE(isProvenLost(testing_support::freeFivePosition()));
}

// Along the base policy's games: the first position the check calls lost (all later ones
// follow from it) must not be one the open solver, asked without the check, can win.
TEST(ProvenLost, NeverSaysLostWhereTheOpenSolverWins) {
    int provenLost = 0;
    for (std::uint32_t deal = 1; deal <= 20; ++deal) {
        Position position = dealtPosition(stockForDeal(deal), 4);
        Choices choices;
        while (advanceToChoice(position)) {
            if (isProvenLost(position)) {
                ++provenLost;
                OpenSolverSettings settings;
                settings.timeLimit = std::chrono::milliseconds(200);
                settings.pruneWithRelaxation = false; // an independent opinion
                EXPECT_NE(solveOpen(position, settings).outcome, OpenOutcome::Won)
                    << "deal " << deal;
                break;
            }
            listChoices(position, choices);
            apply(position, choices.moves[basePolicyChoice(position, choices)]);
        }
    }
    EXPECT_GT(provenLost, 0); // the base policy loses most games, so the check had work
}

// Every position on a winning line can be won, on every difficulty.
TEST(ProvenLost, NoPositionOnAWinningLineIsCalledLost) {
    OpenSolverSettings settings;
    settings.timeLimit = std::chrono::minutes(1);
    settings.limitClock = LimitClock::ThreadCpu;
    for (const int piles : {4, 5, 6}) {
        for (std::uint32_t deal = 1; deal <= 25; ++deal) {
            Position position = dealtPosition(stockForDeal(deal), piles);
            const OpenResult result = solveOpen(position, settings);
            ASSERT_EQ(result.outcome, OpenOutcome::Won) << piles << " piles, deal " << deal;
            for (const Move& move : result.line) {
                ASSERT_FALSE(isProvenLost(position)) << piles << " piles, deal " << deal;
                apply(position, move);
            }
        }
    }
}

} // namespace
} // namespace mero::solver
