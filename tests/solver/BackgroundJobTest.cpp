// Jobs off the window's thread: polled without blocking, cancelled promptly, deterministic.
#include "solver/BackgroundJob.h"

#include "game/DealNumber.h"
#include "solver/FairPlayer.h"
#include "solver/OpenSolver.h"

#include <gtest/gtest.h>

namespace mero::solver {
namespace {

// Calls take() every millisecond until it yields a result, so the test itself never blocks in
// take; it loops for ever if the job never finishes.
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
    // The position is captured by copy, so the two jobs start from equal positions with equal
    // settings and must choose the same move.
    auto think = [position](std::stop_token stop) {
        return chooseFairMove(forgetStockOrder(position), FairPlayerSettings{80, 20000, 2.5, 1},
                              stop);
    };
    BackgroundJob<std::optional<FairDecision>> first(think);
    BackgroundJob<std::optional<FairDecision>> second(think);
    const auto a = pollUntilReady(first);
    const auto b = pollUntilReady(second);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->move, b->move);
    // Once pollUntilReady has taken the result, a second take yields nothing.
    EXPECT_FALSE(first.take()); // taken once
}

TEST(BackgroundJob, CancellingEndsALongSearchAtOnce) {
    OpenSolverSettings settings;
    settings.timeLimit = std::chrono::hours(1);
    settings.highestRolloutLevel = 20; // far more work than the test will wait for
    // settings is captured by reference, which holds only because the job is waited for before
    // settings goes out of scope.
    BackgroundJob<OpenResult> job([&settings](std::stop_token stop) {
        return solveOpen(dealtPosition(stockForDeal(28), 4), settings, stop);
    });
    EXPECT_FALSE(job.ready());
    const auto asked = std::chrono::steady_clock::now();
    // Cancelled straight after starting; wait must return within five seconds although the limits
    // allow an hour.
    job.cancel();
    const OpenResult result = job.wait();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5));
    EXPECT_NE(result.outcome, OpenOutcome::Lost); // a cancelled search proves nothing
}

TEST(BackgroundJob, DroppingARunningJobStopsIt) {
    std::atomic<bool> stopped{false};
    {
        // The check below relies on the job's destruction at the closing brace requesting a stop
        // and waiting for this function to return; otherwise stopped could still be false.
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

} // namespace
} // namespace mero::solver
