// The chance estimate: one figure for one visible position, as steady as asked, read out
// without false certainty at the ends, and calibrated by curves that rise.
#include "solver/ChanceEstimate.h"

#include "PositionBuilder.h"
#include "game/DealNumber.h"
#include "solver/Choices.h"

#include <algorithm>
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
    const auto steady = estimateChance(position, QuickChance);
    ASSERT_TRUE(steady);
    EXPECT_LE(steady->standardError, QuickChance.targetStandardError);
    EXPECT_GE(steady->samples, QuickChance.firstSamples);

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
