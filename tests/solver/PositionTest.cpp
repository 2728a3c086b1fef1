// The compact position keeps the game's rules.
#include "PositionBuilder.h"
#include "game/DealNumber.h"
#include "game/Rules.h"
#include "solver/Choices.h"
#include "solver/SolverRandom.h"
#include "support/SequenceRank.h"

#include <gtest/gtest.h>

namespace mero::solver {
namespace {

using testing_support::positionOf;

TEST(SolverPosition, SequenceTablesFollowTheFoundationRule) {
    for (int f = 0; f < Foundations; ++f) {
        for (int k = 1; k < FoundationCards; ++k) {
            EXPECT_EQ(Sequences.needAfter[f][k], mero::sequenceRank(f + 1, k + 1)) << f << " " << k;
        }
        EXPECT_EQ(Sequences.needAfter[f][FoundationCards], 0);
        for (int k = 1; k <= FoundationCards; ++k) {
            EXPECT_EQ(Sequences.place[f][mero::sequenceRank(f + 1, k)], k);
        }
    }
}

TEST(SolverPosition, DealtPositionHoldsTheDealsRanksInOrder) {
    const StockOrder stock = stockForDeal(7);
    const Position position = dealtPosition(stock, 5);
    EXPECT_EQ(position.wastePiles, 5);
    ASSERT_EQ(position.stockSize, StockCards);
    for (int i = 0; i < StockCards; ++i) {
        EXPECT_EQ(position.stock[i], (stock[i] - 1) % 13 + 1);
    }
    EXPECT_EQ(position.foundationCards(), 4);
}

// Random legal play never loses or makes a card, and what is unseen is exactly the stock.
TEST(SolverPosition, RandomPlayKeepsEveryCardAndTheUnseenCardsAreTheStock) {
    SolverRandom random(11);
    for (std::uint32_t deal = 1; deal <= 40; ++deal) {
        Position position = dealtPosition(stockForDeal(deal), 4 + static_cast<int>(deal % 3));
        Choices choices;
        while (advanceToChoice(position)) {
            listChoices(position, choices);
            const Move move =
                choices.moves[random.below(static_cast<std::uint32_t>(choices.count))];
            ASSERT_TRUE(isLegal(position, move));
            apply(position, move);
            std::array<int, Ranks + 1> stock{};
            for (int i = 0; i < position.stockSize; ++i) {
                ++stock[position.stock[i]];
            }
            const auto unseen = unseenRanks(position);
            for (int rank = 1; rank <= Ranks; ++rank) {
                ASSERT_EQ(unseen[rank], stock[rank]) << "deal " << deal << " rank " << rank;
            }
        }
        EXPECT_TRUE(isOver(position)) << "deal " << deal;
    }
}

TEST(SolverPosition, EndOfGameFollowsTheFreeCards) {
    // The stock is empty but the upturned card fits: not lost yet.
    EXPECT_FALSE(isLost(positionOf({13, 13, 13, 12}, {}, {}, 4, 13)));
    // A waste top that only a full foundation would take saves nothing.
    EXPECT_TRUE(isLost(positionOf({13, 13, 13, 11}, {{13, 13}}, {})));
    EXPECT_FALSE(isLost(positionOf({13, 13, 13, 11}, {{13, 9}}, {})));
    EXPECT_TRUE(positionOf({13, 13, 13, 13}, {}, {}).isWon());
}

TEST(SolverPosition, IllegalMovesAreRefused) {
    const Position position = positionOf({1, 1, 1, 1}, {{7}}, {9}, 4, 6);
    EXPECT_FALSE(isLegal(position, {Move::Kind::Turn, 0, 0})); // the upturned card is still there
    EXPECT_FALSE(
        isLegal(position, {Move::Kind::UpturnedToFoundation, 0, 0})); // foundation 1 wants 2
    EXPECT_TRUE(
        isLegal(position, {Move::Kind::UpturnedToFoundation, 0, 2}));       // foundation 3 wants 6
    EXPECT_FALSE(isLegal(position, {Move::Kind::UpturnedToWaste, 4, 0}));   // only four piles
    EXPECT_FALSE(isLegal(position, {Move::Kind::WasteToFoundation, 1, 0})); // an empty pile
}

TEST(SolverChoices, OneEmptyPileIsOfferedAndCompetingPlaysAreAChoice) {
    Choices choices;
    listChoices(positionOf({1, 1, 1, 1}, {{9}}, {}, 6, 11), choices);
    ASSERT_EQ(choices.count, 2); // pile 1, and one of the five empty piles
    EXPECT_EQ(choices.moves[1].pile, 1);

    // Two free Twos, one foundation wanting a Two: the player chooses which pile to uncover.
    Position twoTwos = positionOf({1, 1, 1, 1}, {{9, 2}, {8, 2}}, {7});
    EXPECT_TRUE(advanceToChoice(twoTwos));
    listChoices(twoTwos, choices);
    EXPECT_EQ(choices.count, 2);

    // Nothing fits: the card is turned without asking.
    Position nothingFits = positionOf({1, 1, 1, 1}, {{9}}, {7, 11});
    EXPECT_TRUE(advanceToChoice(nothingFits));
    EXPECT_EQ(nothingFits.upturned, 11);
}

} // namespace
} // namespace mero::solver
