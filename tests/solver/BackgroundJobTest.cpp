// Jobs off the window's thread: polled without blocking, cancelled promptly, deterministic.
#include "solver/BackgroundJob.h"

#include "PositionBuilder.h"
#include "game/DealNumber.h"
#include "solver/ChanceEstimate.h"
#include "solver/FairPlayer.h"
#include "solver/OpenSolver.h"

#include <gtest/gtest.h>

namespace mero::solver {
namespace {

template <typename Result>
Result pollUntilReady(BackgroundJob<Result>& job) {
    for (;;) {
        if (auto result = job.take()) {
            return *result;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(BackgroundJob, TwoJobsForTheSameMoveAndSeedAgree) {
    Position position = dealtPosition(stockForDeal(9), 4);
    advanceToChoice(position);
    auto think = [position](std::stop_token stop) {
        return chooseFairMove(position, FairPlayerSettings{80, 20000, 2.5, 1}, 7, stop);
    };
    BackgroundJob<std::optional<FairDecision>> first(think);
    BackgroundJob<std::optional<FairDecision>> second(think);
    const auto a = pollUntilReady(first);
    const auto b = pollUntilReady(second);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->move, b->move);
    EXPECT_FALSE(first.take()); // taken once
}

TEST(BackgroundJob, CancellingEndsALongSearchAtOnce) {
    OpenSolverSettings settings;
    settings.timeLimit = std::chrono::hours(1);
    settings.highestRolloutLevel = 20; // far more work than the test will wait for
    BackgroundJob<OpenResult> job([&settings](std::stop_token stop) {
        return solveOpen(dealtPosition(stockForDeal(28), 4), settings, stop);
    });
    EXPECT_FALSE(job.ready());
    const auto asked = std::chrono::steady_clock::now();
    job.cancel();
    const OpenResult result = job.wait();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5));
    EXPECT_NE(result.outcome, OpenOutcome::Lost); // a cancelled search proves nothing
}

TEST(BackgroundJob, DroppingARunningJobStopsIt) {
    std::atomic<bool> stopped{false};
    {
        BackgroundJob<int> job([&stopped](std::stop_token stop) {
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            stopped = true;
            return 0;
        });
    }
    EXPECT_TRUE(stopped);
}

TEST(ChanceEstimate, ALostPositionIsSaidToBeLostAndTheFigureIsRepeatable) {
    const auto lost = estimateChance(testing_support::buriedFivePosition(), 1);
    ASSERT_TRUE(lost);
    EXPECT_TRUE(lost->provenLost);

    const Position dealt = dealtPosition(stockForDeal(4), 5);
    const auto first = estimateChance(dealt, 3, ChanceSettings{24});
    const auto again = estimateChance(dealt, 3, ChanceSettings{24});
    ASSERT_TRUE(first && again);
    EXPECT_FALSE(first->provenLost);
    EXPECT_EQ(first->raw, again->raw);
    EXPECT_EQ(first->percentInFives % 5, 0);
    EXPECT_GT(first->chance, 0.0);
}

TEST(ChanceEstimate, ACurveJoinsItsPointsWithStraightLinesAndIsLevelBeyondThem) {
    constexpr CalibrationPoint points[] = {{0.0, 0.02}, {0.1, 0.30}, {0.5, 0.70}, {0.9, 0.98}};
    const struct {
        double raw;
        double chance;
    } cases[] = {
        {-0.5, 0.02}, {0.0, 0.02}, {0.05, 0.16}, {0.1, 0.30},  {0.3, 0.50},
        {0.5, 0.70},  {0.7, 0.84}, {0.9, 0.98},  {0.95, 0.98}, {1.5, 0.98},
    };
    for (const auto& example : cases) {
        EXPECT_NEAR(calibratedChance(points, example.raw), example.chance, 1e-12) << example.raw;
    }
    EXPECT_DOUBLE_EQ(calibratedChance(CalibrationCurve{}, 0.37), 0.37);
}

TEST(ChanceEstimate, CalibrationRisesWithTheRawShareAndStaysAChance) {
    for (int piles = 4; piles <= 6; ++piles) {
        double previous = 0;
        for (int step = 0; step <= 100; ++step) {
            const double chance = calibratedChance(piles, step / 100.0);
            EXPECT_GE(chance, previous) << piles << " piles, raw " << step << " %";
            EXPECT_LE(chance, 1.0);
            previous = chance;
        }
    }
}

} // namespace
} // namespace mero::solver
