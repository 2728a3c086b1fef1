// The fair player: same position, same answer; blind to the stock's order; sensible where the
// answer is plain.
#include "solver/FairPlayer.h"

#include "PositionBuilder.h"
#include "game/DealNumber.h"

#include <gtest/gtest.h>

namespace mero::solver {
namespace {

using testing_support::positionOf;

constexpr FairPlayerSettings QuickSettings{60, 20000, 2.5, 2};

Position firstChoiceOfDeal(std::uint32_t deal) {
    Position position = dealtPosition(stockForDeal(deal), 4);
    Choices choices;
    for (int made = 0; advanceToChoice(position); ++made) {
        listChoices(position, choices);
        if (made == 6) {
            break;
        }
        apply(position, choices.moves[0]);
    }
    return position;
}

// Handed nothing but the seen position, the player cannot tell two orders of the stock
// apart: forgetting the order must leave the same seen position.
TEST(FairPlayer, TheSamePositionGivesTheSameChoiceAndTheStockOrderIsNeverRead) {
    const Position position = firstChoiceOfDeal(3);
    Position reordered = position;
    std::reverse(reordered.stock.begin(), reordered.stock.begin() + reordered.stockSize);
    ASSERT_NE(position.stock, reordered.stock);
    EXPECT_EQ(forgetStockOrder(position), forgetStockOrder(reordered));
    const auto first = chooseFairMove(forgetStockOrder(position), QuickSettings);
    const auto again = chooseFairMove(forgetStockOrder(position), QuickSettings);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->move, again->move);
    EXPECT_EQ(first->samplesUsed, again->samplesUsed);
}

TEST(FairPlayer, TheSeenPositionKeepsTheTableAndTheStocksCards) {
    const Position position = firstChoiceOfDeal(8);
    const Position arranged = withStockInRankOrder(forgetStockOrder(position));
    EXPECT_EQ(arranged.stockSize, position.stockSize);
    EXPECT_TRUE(
        std::is_sorted(arranged.stock.begin(), arranged.stock.begin() + arranged.stockSize));
    EXPECT_EQ(unseenRanks(arranged), unseenRanks(position));
    EXPECT_EQ(arranged.pile, position.pile);
    EXPECT_EQ(arranged.foundation, position.foundation);
    EXPECT_EQ(arranged.upturned, position.upturned);
}

TEST(FairPlayer, KeepsTheCardThatIsNeededFirstUncovered) {
    // Foundation 4 wants 5, 9, King; a Five waits on pile 1, the King is still unseen. The Nine
    // must not go onto the Five, and its own place is the empty pile.
    const Position position = positionOf({13, 13, 13, 10}, {{5}}, {13}, 4, 9);
    const auto decision = chooseFairMove(forgetStockOrder(position), QuickSettings);
    ASSERT_TRUE(decision);
    EXPECT_EQ(decision->move, (Move{Move::Kind::UpturnedToWaste, 1, 0}));
}

TEST(FairPlayer, AStoppedSearchAnswersNothing) {
    std::stop_source source;
    source.request_stop();
    EXPECT_FALSE(
        chooseFairMove(forgetStockOrder(firstChoiceOfDeal(5)), QuickSettings, source.get_token()));
}

TEST(FairPlayer, TurnsWhenNothingElseMovesAndHasNoMoveAfterTheEnd) {
    const auto turn =
        chooseFairMove(forgetStockOrder(positionOf({1, 1, 1, 1}, {{9}}, {7, 11})), QuickSettings);
    ASSERT_TRUE(turn);
    EXPECT_EQ(turn->move.kind, Move::Kind::Turn);
    EXPECT_FALSE(
        chooseFairMove(forgetStockOrder(positionOf({13, 13, 13, 13}, {}, {})), QuickSettings));
    EXPECT_FALSE(chooseFairMove(forgetStockOrder(positionOf({13, 13, 13, 11}, {{13, 13}}, {})),
                                QuickSettings));
}

} // namespace
} // namespace mero::solver
