// Whether a table shows a won or lost game, and how many cards are left.
#include "game/EndOfGame.h"

#include "TableBuilder.h"

#include <gtest/gtest.h>

namespace mero {
namespace {

using testing_support::fillFoundation;
using testing_support::pushRanks;
using testing_support::setUpDealtTable;

// A table with an empty stock. Foundations: 1 needs 2, 2 needs 4, 3 needs 6, 4 needs 8.
class EmptyStock : public testing::Test {
protected:
    // Six waste piles are in play, and each foundation holds only its dealt card.
    void SetUp() override { setUpDealtTable(table, 6); }
    Table table;
};

TEST_F(EmptyStock, NoFreeCardThatFitsLosesTheGame) {
    pushRanks(table.upturned, {5});
    pushRanks(table.wastePile(1), {2, 9});
    pushRanks(table.wastePile(6), {3});
    EXPECT_TRUE(isTableLost(table, 6));
    // Four cards are counted: the upturned 5, the two cards on waste pile 1 and the 3 on waste
    // pile 6. The foundations' cards are not counted.
    EXPECT_EQ(cardsLeft(table, 6), 4);
}

TEST_F(EmptyStock, AnUpturnedCardThatFitsSavesTheGame) {
    pushRanks(table.upturned, {8});
    EXPECT_FALSE(isTableLost(table, 6));
}

TEST_F(EmptyStock, AWasteTopThatFitsSavesTheGame) {
    pushRanks(table.wastePile(6), {6});
    EXPECT_FALSE(isTableLost(table, 6));
}

TEST_F(EmptyStock, OnlyTopCardsCount) {
    pushRanks(table.wastePile(2), {2, 9}); // the 2 lies under the 9
    // Only the 9 is looked at, and it fits no foundation.
    EXPECT_TRUE(isTableLost(table, 6));
}

TEST_F(EmptyStock, AWasteTopThatFitsOnlyAFullFoundationDoesNotSaveTheGame) {
    fillFoundation(table, 1, 2);  // needs a 3
    fillFoundation(table, 2, 13); // full; its formula would ask for a 2 again
    pushRanks(table.wastePile(1), {2});
    pushRanks(table.upturned, {2});
    // Both free cards are 2s, which only the full foundation 2 would ask for by its count, so the
    // game is lost.
    EXPECT_TRUE(isTableLost(table, 6));
}

TEST_F(EmptyStock, WastePilesOutOfPlayNeitherSaveTheGameNorCount) {
    pushRanks(table.wastePile(5), {2});
    pushRanks(table.wastePile(6), {4, 5, 6});
    pushRanks(table.wastePile(1), {10});
    // With four piles in play, the 2 on pile 5 and the 6 on pile 6 are ignored. The 10 fits
    // nothing, and only it counts.
    EXPECT_TRUE(isTableLost(table, 4));
    EXPECT_EQ(cardsLeft(table, 4), 1);
    // With six piles in play, pile 6's top 6 fits foundation 3, and 1 + 1 + 3 = 5 cards are
    // counted.
    EXPECT_FALSE(isTableLost(table, 6));
    EXPECT_EQ(cardsLeft(table, 6), 5);
}

TEST_F(EmptyStock, AStockWithCardsIsNeverLost) {
    pushRanks(table.stock, {13});
    // The King fits nothing, but turning the stock is still a move.
    EXPECT_FALSE(isTableLost(table, 6));
    EXPECT_EQ(cardsLeft(table, 6), 1);
}

TEST(EndOfGame, WonOnlyWhenAllFourFoundationsAreFull) {
    Table table;
    setUpDealtTable(table);
    for (int i = 1; i <= 4; ++i) {
        fillFoundation(table, i, 13);
    }
    EXPECT_TRUE(isTableWon(table));
    EXPECT_EQ(cardsLeft(table, 6), 0);

    // Cutting foundation 4 back to 12 cards is enough to lose the win.
    fillFoundation(table, 4, 12);
    EXPECT_FALSE(isTableWon(table));
}

TEST(EndOfGame, CardsLeftIsFiftyTwoLessTheFoundationsAfterADeal) {
    Table table;
    setUpDealtTable(table, 5);
    // Cards 5 to 52 go into the stock, which makes 48.
    for (int k = 0; k < 48; ++k) {
        pushCard(table.stock, static_cast<Card>(k + 5));
    }
    EXPECT_EQ(cardsLeft(table, 5), 48);
}

} // namespace
} // namespace mero
