// Placing a new game's piles at the layout's places, and the piles as drawn from a deal.
#include "window/Deal.h"

#include "game/Shuffle.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace mero {
namespace {

// The layout of a 16-pixel system font on a tall screen.
Layout exampleLayout() {
    // The same positions LayoutTest expects computeLayout to give for a 16-pixel font, so the
    // numbers checked below match a real table.
    Layout layout;
    layout.topRow = 24;
    // The four values are x, y, then the per-card offsets; a dy of 15 fans each waste card 15
    // pixels below the one under it, which the waste checks and slotAbove rely on.
    layout.wasteGeometry = {92, 117, 0, 15};
    layout.upturnedGeometry = {15, 161, 0, 0};
    layout.stockGeometry = {15, 269, 0, 0};
    layout.foundationGeometry = {159, 24, 0, 0};
    return layout;
}

// Collects a pile's cards bottom to top from slots 1 to count; slot 0 is skipped because it holds
// the pile's base picture, as the "WPILE" check on the foundations shows.
std::vector<Card> cardsOf(const Pile& pile) {
    std::vector<Card> cards;
    for (int k = 1; k <= pile.count; ++k) {
        cards.push_back(pile.slots[k].card);
    }
    return cards;
}

// One difficulty's number of waste piles and the x its first waste pile should get.
struct DealCase {
    int wastePileCount;
    std::int16_t firstWasteX;
};

class DealOfPiles : public testing::TestWithParam<DealCase> {
protected:
    PilePlaces places{};
    Layout layout = exampleLayout();
    // A fixed seed keeps the shuffle, and so any failure, repeatable.
    RandomSource random{12345};
};

TEST_P(DealOfPiles, PutsEveryCardOnceAndEveryPileInItsPlace) {
    const DealCase& c = GetParam();
    // placePiles has to run first, because drawnTable reads each pile's position from places.
    placePiles(places, layout, c.wastePileCount);
    const Table table = drawnTable(dealtState(shuffledStock(random), c.wastePileCount), places);

    std::vector<Card> stock = cardsOf(table.stock);
    std::sort(stock.begin(), stock.end());
    // Cards 1 to 4 start on the foundations, one each, so the stock must hold 5 to 52 once each;
    // sorting makes the check independent of the shuffle.
    std::vector<Card> expected;
    for (Card card = 5; card <= 52; ++card) {
        expected.push_back(card);
    }
    EXPECT_EQ(stock, expected);
    EXPECT_EQ(table.stock.x, 15);
    EXPECT_EQ(table.stock.y, 269);
    // The stock's dy is 0, so its top card lies on its base.
    EXPECT_EQ(topSlot(table.stock).y, 269);

    EXPECT_EQ(table.upturned.count, 0);
    EXPECT_EQ(table.upturned.x, 15);
    EXPECT_EQ(table.upturned.y, 161);

    for (int i = 1; i <= c.wastePileCount; ++i) {
        const Pile& waste = table.wastePile(i);
        EXPECT_EQ(waste.count, 0);
        // With five or six waste piles they start at x 92; with four they start at the first
        // foundation's x, 159, and stand under the foundations.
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

TEST(Deal, WastePilesOutOfPlayKeepTheirPlaces) {
    PilePlaces places{};
    const Layout layout = exampleLayout();
    placePiles(places, layout, 6);
    // Six piles are placed and then four. Pile 5 keeps the x the six-pile placing gave it, while
    // pile 4 moves to the four-pile columns, so both come out at the same x.
    placePiles(places, layout, 4);
    const Table table = drawnTable(GameState{}, places);
    EXPECT_EQ(table.wastePile(5).x, 92 + 4 * ColumnStep);
    EXPECT_EQ(table.wastePile(4).x, 92 + 4 * ColumnStep); // under the fourth foundation
}

TEST(Deal, LaidStockKeepsTheGivenOrderBottomToTop) {
    PilePlaces places{};
    placePiles(places, exampleLayout(), 5);
    // Index 0 becomes the bottom slot: with 48 stock cards the order runs 52 down to 5, so 52 lies
    // in slot 1 and 5 on top.
    StockOrder order{};
    for (int k = 0; k < StockSize; ++k) {
        order[k] = static_cast<Card>(52 - k);
    }
    const Table table = drawnTable(dealtState(order, 5), places);
    EXPECT_EQ(table.stock.count, 48);
    EXPECT_EQ(table.stock.slots[1].card, 52);
    EXPECT_EQ(topSlot(table.stock).card, 5); // turned first
}

TEST(Deal, SlotAboveIsWhereTheNextCardWouldLie) {
    PilePlaces places{};
    placePiles(places, exampleLayout(), 6);
    GameState game = dealtState(StockOrder{}, 6);
    // With two cards on the pile, the top slot is one step below the first card, so slotAbove must
    // add the waste dy once more.
    game.pile(wastePileId(2)).push(30);
    game.pile(wastePileId(2)).push(31);
    const Pile waste = drawnTable(game, places).wastePile(2);
    const CardSlot above = slotAbove(waste);
    EXPECT_EQ(above.x, waste.x);
    EXPECT_EQ(above.y, topSlot(waste).y + 15);
}

TEST(Deal, WastePileCountFollowsTheDifficulty) {
    // Difficulties 0, 1 and 2 give 6, 5 and 4 piles; any other value, here 3 or 255, falls back to
    // 6.
    EXPECT_EQ(wastePileCountFor(0), 6);
    EXPECT_EQ(wastePileCountFor(1), 5);
    EXPECT_EQ(wastePileCountFor(2), 4);
    EXPECT_EQ(wastePileCountFor(3), 6);
    EXPECT_EQ(wastePileCountFor(255), 6);
}

TEST(Deal, ADamagedWastePileCountStaysWithinTheSixPiles) {
    PilePlaces places{};
    // A count of 200 is held to six piles, so pile 6 still gets the sixth column's x.
    placePiles(places, exampleLayout(), 200);
    EXPECT_EQ(drawnTable(GameState{}, places).wastePile(6).x, 92 + 5 * ColumnStep);
}

} // namespace
} // namespace mero
