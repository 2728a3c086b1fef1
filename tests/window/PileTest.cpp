// Placing cards on piles by each pile's own rule.
#include "window/Pile.h"

#include <gtest/gtest.h>

namespace mero {
namespace {

TEST(Pile, FannedPilePlacesEachCardOneOffsetBelowTheLast) {
    Pile pile;
    // A fan step of 15: card k lies 15 × (k - 1) below the origin, so card 4 is at 200 + 45 = 245.
    initPile(pile, 92, 200, 0, 15);
    for (Card card : {Card{5}, Card{20}, Card{33}, Card{52}}) {
        pushCard(pile, card);
    }
    EXPECT_EQ(pile.count, 4);
    EXPECT_EQ(pile.slots[1].x, 92);
    EXPECT_EQ(pile.slots[1].y, 200); // the first card covers the base exactly
    EXPECT_EQ(pile.slots[4].x, 92);
    EXPECT_EQ(pile.slots[4].y, 245);
    const CardSlot& top = topSlot(pile);
    EXPECT_TRUE(top.isCard);
    EXPECT_EQ(top.card, 52);
    // Card 52 reads as rank 13 of suit 'D'.
    EXPECT_EQ(top.rank, 13);
    EXPECT_EQ(top.suit, 'D');
}

TEST(Pile, SquaredPileStacksEveryCardAtTheOrigin) {
    Pile pile;
    initPile(pile, 15, 269, 0, 0);
    for (Card card = 5; card <= 52; ++card) {
        pushCard(pile, card);
    }
    for (int k = 1; k <= pile.count; ++k) {
        EXPECT_EQ(pile.slots[k].x, 15);
        EXPECT_EQ(pile.slots[k].y, 269);
    }
}

TEST(Pile, RemovingTheOnlyCardShowsTheBaseAgain) {
    Pile pile;
    initPile(pile, 159, 24, 0, 0);
    pushCard(pile, 1);
    // Lowering the count directly leaves no card, so topSlot returns the pile's base, the WPILE
    // image at the origin.
    --pile.count;
    const CardSlot& base = topSlot(pile);
    EXPECT_FALSE(base.isCard);
    EXPECT_EQ(base.imageName, "WPILE");
    EXPECT_EQ(base.x, 159);
    EXPECT_EQ(base.y, 24);
}

TEST(Pile, InitPileEmptiesAPileThatHeldCards) {
    Pile pile;
    initPile(pile, 0, 0, 0, 15);
    pushCard(pile, 7);
    pushCard(pile, 8);
    initPile(pile, 226, 117, 0, 15);
    EXPECT_EQ(pile.count, 0);
    pushCard(pile, 9);
    EXPECT_EQ(pile.slots[1].x, 226);
    EXPECT_EQ(pile.slots[1].y, 117);
}

// 32760 + 15 is 32775, which wraps to 32775 - 65536 = -32761.
TEST(Pile, PositionsWrapAsSixteenBitPixels) {
    Pile pile;
    initPile(pile, 0, 32760, 0, 15);
    pushCard(pile, 5);
    pushCard(pile, 6);
    EXPECT_EQ(pile.slots[2].y, 32775 - 65536);
}

TEST(Pile, ACardBeyondTheLastSlotIsIgnored) {
    Pile pile;
    initPile(pile, 0, 0, 0, 0);
    // Cards 1 to 52 and then card 1 again; the 53rd push is dropped, so the count stays 52 and the
    // top stays card 52.
    for (int k = 0; k < 53; ++k) {
        pushCard(pile, static_cast<Card>(k % 52 + 1));
    }
    EXPECT_EQ(pile.count, 52);
    EXPECT_EQ(topSlot(pile).card, 52);
}

} // namespace
} // namespace mero
