// The calibration tool's fit and check: the fit finds the model games were won by, and the
// check judges whole games, not positions.
#include "CalibrationFit.h"

#include "solver/ChanceEstimate.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace mero::calibrate {
namespace {

Sample position(std::uint32_t deal, double raw, int stockSize, bool won) {
    Sample sample;
    sample.wastePiles = 4;
    sample.deal = deal;
    sample.raw = raw;
    sample.stockSize = stockSize;
    sample.won = won;
    return sample;
}

TEST(CalibrationFit, TheFitFindsTheModelTheGamesWereWonBy) {
    constexpr Model truth{0.4, 0.9, 0.03, 1.5, -0.4};
    std::mt19937 random(7);
    std::uniform_real_distribution<double> rawShare(0.01, 0.99);
    std::uniform_int_distribution<int> stock(0, 48);
    std::uniform_real_distribution<double> chance(0, 1);
    std::vector<Sample> samples;
    for (std::uint32_t deal = 1; deal <= 8000; ++deal) {
        const double raw = rawShare(random);
        const int stockSize = stock(random);
        const bool won = chance(random) < solver::calibratedChance(truth, raw, stockSize);
        samples.push_back(position(deal, raw, stockSize, won));
    }
    const auto fitted = fit(samples);
    ASSERT_TRUE(fitted);
    for (const double raw : {0.05, 0.2, 0.5, 0.8, 0.95}) {
        for (const int stockSize : {0, 24, 48}) {
            EXPECT_NEAR(solver::calibratedChance(*fitted, raw, stockSize),
                        solver::calibratedChance(truth, raw, stockSize), 0.035)
                << raw << " " << stockSize;
        }
    }
}

TEST(CalibrationFit, GamesOfOnlyOneOutcomeGiveNoFit) {
    std::vector<Sample> samples;
    for (std::uint32_t deal = 1; deal <= 300; ++deal) {
        samples.push_back(position(deal, 0.3 + deal % 50 / 100.0, deal % 48, deal > 10));
    }
    EXPECT_FALSE(fit(samples));
}

TEST(CalibrationFit, TheCheckCountsEachGameOnceInATenth) {
    // With no calibration the chance said is the raw share itself: 0.95 for every position.
    const Model none{};
    const auto games = [](int lost, int won, int positionsOfAWin) {
        std::vector<Sample> samples;
        std::uint32_t deal = 1;
        for (int game = 0; game < lost; ++game) {
            samples.push_back(position(deal++, 0.95, 10, false));
        }
        for (int game = 0; game < won; ++game, ++deal) {
            for (int i = 0; i < positionsOfAWin; ++i) {
                samples.push_back(position(deal, 0.95, 10, true));
            }
        }
        return samples;
    };
    EXPECT_TRUE(check(none, games(3, 57, 1), 4));
    EXPECT_FALSE(check(none, games(9, 51, 1), 4));
    // Counted by positions the wins would make up 500 of 550; by games they are 10 of 60.
    EXPECT_FALSE(check(none, games(50, 10, 50), 4));
    // A tenth of fewer than 50 games is shown but not judged.
    EXPECT_TRUE(check(none, games(20, 20, 1), 4));
}

} // namespace
} // namespace mero::calibrate
