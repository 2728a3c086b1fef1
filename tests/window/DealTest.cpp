// Shuffling the stock and dealing a new game's piles at the layout's places.
#include "window/Deal.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace mero {
namespace {

// The layout of a 16-pixel system font on a tall screen.
Layout exampleLayout() {
    Layout layout;
    layout.topRow = 24;
    layout.wasteGeometry = {92, 117, 0, 15};
    layout.upturnedGeometry = {15, 161, 0, 0};
    layout.stockGeometry = {15, 269, 0, 0};
    layout.foundationGeometry = {159, 24, 0, 0};
    return layout;
}

std::vector<Card> cardsOf(const Pile& pile) {
    std::vector<Card> cards;
    for (int k = 1; k <= pile.count; ++k) {
        cards.push_back(pile.slots[k].card);
    }
    return cards;
}

struct DealCase {
    int wastePileCount;
    std::int16_t firstWasteX;
};

class DealOfPiles : public testing::TestWithParam<DealCase> {
protected:
    Table table;
    Layout layout = exampleLayout();
    RandomSource random{12345};
};

TEST_P(DealOfPiles, PutsEveryCardOnceAndEveryPileInItsPlace) {
    const DealCase& c = GetParam();
    table.selection = UpturnedSelected;
    deal(table, layout, c.wastePileCount, random);

    std::vector<Card> stock = cardsOf(table.stock);
    std::sort(stock.begin(), stock.end());
    std::vector<Card> expected;
    for (Card card = 5; card <= 52; ++card) {
        expected.push_back(card);
    }
    EXPECT_EQ(stock, expected);
    EXPECT_EQ(table.stock.x, 15);
    EXPECT_EQ(table.stock.y, 269);
    EXPECT_EQ(topSlot(table.stock).y, 269);

    EXPECT_EQ(table.upturned.count, 0);
    EXPECT_EQ(table.upturned.x, 15);
    EXPECT_EQ(table.upturned.y, 161);

    for (int i = 1; i <= c.wastePileCount; ++i) {
        const Pile& waste = table.wastePile(i);
        EXPECT_EQ(waste.count, 0);
        EXPECT_EQ(waste.x, c.firstWasteX + (i - 1) * ColumnStep) << "waste pile " << i;
        EXPECT_EQ(waste.y, 117);
        EXPECT_EQ(waste.dy, 15);
    }
    for (int i = 1; i <= 4; ++i) {
        const Pile& foundation = table.foundation(i);
        ASSERT_EQ(foundation.count, 1);
        EXPECT_EQ(topSlot(foundation).card, i);
        EXPECT_EQ(foundation.x, 159 + (i - 1) * ColumnStep);
        EXPECT_EQ(foundation.y, 24);
        EXPECT_EQ(foundation.slots[0].imageName, "WPILE");
    }
    EXPECT_EQ(table.selection, NothingSelected);
}

INSTANTIATE_TEST_SUITE_P(EachDifficulty, DealOfPiles,
                         testing::Values(DealCase{6, 92}, DealCase{5, 92}, DealCase{4, 159}));

TEST(Deal, WastePilesOutOfPlayKeepWhatTheyHold) {
    Table table;
    const Layout layout = exampleLayout();
    RandomSource random(7);
    deal(table, layout, 6, random);
    pushCard(table.wastePile(5), 30);
    pushCard(table.wastePile(6), 31);

    deal(table, layout, 4, random);
    EXPECT_EQ(table.wastePile(5).count, 1);
    EXPECT_EQ(table.wastePile(6).count, 1);
    EXPECT_EQ(table.wastePile(5).x, 92 + 4 * ColumnStep);
    EXPECT_EQ(table.wastePile(4).x, 92 + 4 * ColumnStep); // under the fourth foundation
}

TEST(Deal, SuccessiveDealsContinueOneRandomSequence) {
    const Layout layout = exampleLayout();
    RandomSource oneRun(2024);
    Table table;
    deal(table, layout, 6, oneRun);
    const std::vector<Card> first = cardsOf(table.stock);
    deal(table, layout, 6, oneRun);
    const std::vector<Card> second = cardsOf(table.stock);
    EXPECT_NE(first, second);

    // The same seed replays the same run, game after game.
    RandomSource replay(2024);
    Table again;
    deal(again, layout, 6, replay);
    EXPECT_EQ(cardsOf(again.stock), first);
    deal(again, layout, 6, replay);
    EXPECT_EQ(cardsOf(again.stock), second);
}

TEST(Deal, LaidStockKeepsTheGivenOrderBottomToTop) {
    const Layout layout = exampleLayout();
    StockOrder order{};
    for (int k = 0; k < StockSize; ++k) {
        order[k] = static_cast<Card>(52 - k);
    }
    Table table;
    layStock(table, layout, order);
    dealPiles(table, layout, 5);
    EXPECT_EQ(table.stock.count, 48);
    EXPECT_EQ(table.stock.slots[1].card, 52);
    EXPECT_EQ(topSlot(table.stock).card, 5); // turned first
}

TEST(Deal, WastePileCountFollowsTheDifficulty) {
    EXPECT_EQ(wastePileCountFor(0), 6);
    EXPECT_EQ(wastePileCountFor(1), 5);
    EXPECT_EQ(wastePileCountFor(2), 4);
    EXPECT_EQ(wastePileCountFor(3), 6);
    EXPECT_EQ(wastePileCountFor(255), 6);
}

TEST(Deal, ADamagedWastePileCountStaysWithinTheSixPiles) {
    Table table;
    RandomSource random(1);
    deal(table, exampleLayout(), 200, random);
    EXPECT_EQ(table.wastePile(6).x, 92 + 5 * ColumnStep);
}

} // namespace
} // namespace mero
