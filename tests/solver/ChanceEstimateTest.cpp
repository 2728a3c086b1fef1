// The chance estimate: one figure for one visible position, as steady as asked, read out
// without false certainty at the ends, and calibrated by models that rise.
#include "solver/ChanceEstimate.h"

#include "PositionBuilder.h"
#include "game/DealNumber.h"
#include "solver/Choices.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace mero::solver {
namespace {

// Small enough for the sanitised test build.
constexpr ChanceSettings QuickChance{0.05, 20, 10, 20000};

Position afterChoices(std::uint32_t deal, int wastePiles, int choicesMade) {
    Position position = dealtPosition(stockForDeal(deal), wastePiles);
    Choices choices;
    for (int made = 0; advanceToChoice(position) && made < choicesMade; ++made) {
        listChoices(position, choices);
        apply(position, choices.moves[0]);
    }
    return position;
}

TEST(ChanceEstimate, ALostPositionIsSaidToBeLost) {
    const auto lost = estimateChance(forgetStockOrder(testing_support::buriedFivePosition()));
    ASSERT_TRUE(lost);
    EXPECT_TRUE(lost->provenLost);
}

TEST(ChanceEstimate, TheFigureFollowsFromTheVisiblePositionAlone) {
    // Every deal opens with the same table; two deals' openings must read alike.
    const SeenPosition opening = forgetStockOrder(dealtPosition(stockForDeal(4), 5));
    ASSERT_EQ(opening, forgetStockOrder(dealtPosition(stockForDeal(9001), 5)));
    // And a position in play reads alike whatever order its stock holds.
    Position played = afterChoices(12, 4, 10);
    Position reordered = played;
    std::reverse(reordered.stock.begin(), reordered.stock.begin() + reordered.stockSize);
    ASSERT_NE(played.stock, reordered.stock);
    for (const auto& [a, b] :
         {std::pair{opening, forgetStockOrder(dealtPosition(stockForDeal(9001), 5))},
          std::pair{forgetStockOrder(played), forgetStockOrder(reordered)}}) {
        const auto first = estimateChance(a, QuickChance);
        const auto second = estimateChance(b, QuickChance);
        ASSERT_TRUE(first && second);
        EXPECT_FALSE(first->provenLost);
        EXPECT_EQ(first->raw, second->raw);
        EXPECT_EQ(first->samples, second->samples);
    }
}

TEST(ChanceEstimate, RolloutsAreAddedUntilTheErrorIsSmallOrTheWorkIsSpent) {
    const SeenPosition position = forgetStockOrder(afterChoices(31, 4, 8));
    ChanceSettings roomy = QuickChance;
    roomy.workCap = 200000;
    const auto steady = estimateChance(position, roomy);
    ASSERT_TRUE(steady);
    EXPECT_LE(steady->standardError, roomy.targetStandardError);
    EXPECT_GT(steady->samples, roomy.firstSamples);

    ChanceSettings unreachable = QuickChance;
    unreachable.targetStandardError = 0;
    unreachable.workCap = 1;
    const auto capped = estimateChance(position, unreachable);
    ASSERT_TRUE(capped);
    EXPECT_EQ(capped->samples, QuickChance.firstSamples);
}

TEST(ChanceEstimate, AStoppedEstimateAnswersNothing) {
    std::stop_source source;
    source.request_stop();
    EXPECT_FALSE(
        estimateChance(forgetStockOrder(afterChoices(7, 4, 3)), QuickChance, source.get_token()));
}

TEST(ChanceEstimate, TheEndsAreNamedAndTheRestGoesInFives) {
    using Kind = ChanceInWords::Kind;
    const struct {
        double chance;
        Kind kind;
        int percent;
    } cases[] = {
        {0.0, Kind::LessThanOne, 1},
        {0.009, Kind::LessThanOne, 1},
        {0.013, Kind::About, 5},
        {0.074, Kind::About, 5},
        {0.5, Kind::About, 50},
        {0.976, Kind::About, 95},
        {0.99, Kind::About, 95},
        {0.991, Kind::MoreThanNinetyNine, 99},
        {1.0, Kind::MoreThanNinetyNine, 99},
    };
    for (const auto& example : cases) {
        const ChanceInWords words = chanceInWords(example.chance);
        EXPECT_EQ(words.kind, example.kind) << example.chance;
        EXPECT_EQ(words.percent, example.percent) << example.chance;
    }
}

TEST(ChanceEstimate, TheModelWeighsTheRawShareAndTheStageAsWritten) {
    // logit(chance) = 0.5 + 0.8 x + 0.05 x² + 1.2 s − 0.3 s·x
    constexpr CalibrationModel model{0.5, 0.8, 0.05, 1.2, -0.3};
    const auto logistic = [](double z) { return 1 / (1 + std::exp(-z)); };
    const struct {
        double raw;
        int stockSize;
        double logit;
    } cases[] = {
        {0.5, 0, 0.5},          // x = 0, s = 0
        {0.5, StockCards, 1.7}, // x = 0, s = 1
        {0.8, 24,
         0.5 + 0.8 * std::log(4.0) + 0.05 * std::log(4.0) * std::log(4.0) + 0.6 -
             0.15 * std::log(4.0)}, // x = log 4, s = ½
        {0.2, 12,
         0.5 - 0.8 * std::log(4.0) + 0.05 * std::log(4.0) * std::log(4.0) + 0.3 +
             0.075 * std::log(4.0)}, // x = −log 4, s = ¼
        {0.5, StockCards + 10, 1.7}, // a stock beyond the full one counts as full
    };
    for (const auto& example : cases) {
        EXPECT_NEAR(calibratedChance(model, example.raw, example.stockSize),
                    logistic(example.logit), 1e-12)
            << example.raw << " " << example.stockSize;
    }
    // No calibration at all leaves the raw share as it is, but for the ends, which are never
    // quite certain.
    EXPECT_NEAR(calibratedChance(CalibrationModel{}, 0.37, 20), 0.37, 1e-12);
    EXPECT_GT(calibratedChance(CalibrationModel{}, 0.0, 20), 0.0);
    EXPECT_LT(calibratedChance(CalibrationModel{}, 1.0, 20), 1.0);
}

TEST(ChanceEstimate, AModelThatWouldTurnIsHeldLevelBeyondItsTurn) {
    // The parabola 2 x + x² turns at x = −1 (raw share 1 / (1 + e)): below it the chance holds.
    constexpr CalibrationModel turning{0, 2, 1, 0, 0};
    const double atTurn = calibratedChance(turning, 1 / (1 + std::exp(1.0)), 0);
    EXPECT_NEAR(atTurn, 1 / (1 + std::exp(1.0)), 1e-12);
    for (const double raw : {0.0, 0.01, 0.1, 0.2}) {
        EXPECT_NEAR(calibratedChance(turning, raw, 0), atTurn, 1e-12) << raw;
    }
    EXPECT_GT(calibratedChance(turning, 0.5, 0), atTurn);
    // Falling everywhere, it is level everywhere.
    constexpr CalibrationModel falling{0.3, -1, 0, 0, 0};
    EXPECT_DOUBLE_EQ(calibratedChance(falling, 0.1, 0), calibratedChance(falling, 0.9, 0));
}

TEST(ChanceEstimate, CalibrationRisesWithTheRawShareAndStaysAChanceAtEveryStage) {
    for (int piles = 4; piles <= 6; ++piles) {
        for (int stock = 0; stock <= StockCards; stock += 4) {
            double previous = 0;
            for (int step = 0; step <= 200; ++step) {
                const double chance =
                    calibratedChance(calibrationModel(piles), step / 200.0, stock);
                EXPECT_GE(chance, previous)
                    << piles << " piles, " << stock << " in the stock, raw " << step / 2.0 << " %";
                EXPECT_LT(chance, 1.0);
                previous = chance;
            }
        }
    }
}

} // namespace
} // namespace mero::solver
