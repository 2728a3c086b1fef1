// A player's session of click moves: the clock's start, the refusals with their messages,
// and cards reaching the waste piles and foundations.
#include "TableHarness.h"
#include "game/Rules.h"

namespace mero::testing_support {
namespace {

class ClickMoves : public TableHarness {};

TEST_F(ClickMoves, DealShowsFullStockAndDealtFoundations) {
    start();
    EXPECT_EQ(table().stock.count, 48);
    for (int f = 1; f <= 4; ++f) {
        EXPECT_EQ(table().foundation(f).count, 1);
        EXPECT_EQ(topSlot(table().foundation(f)).card, f);
    }
    EXPECT_EQ(window().timeStatus()->text(), "Time:0");
    EXPECT_EQ(window().cardsStatus()->text(), "Cards: 48");
}

TEST_F(ClickMoves, FirstPressOnBareTableStartsTheClock) {
    start();
    EXPECT_FALSE(window().clockRunning());
    click({300, 360});
    EXPECT_TRUE(window().clockRunning());
    EXPECT_TRUE(window().clockWanted());
    harness().wait(3000);
    EXPECT_EQ(window().elapsed(), 3);
    EXPECT_EQ(window().timeStatus()->text(), "Time: 3");
}

TEST_F(ClickMoves, StockPressWithUpturnedCardIsRefused) {
    start();
    turnCard();
    EXPECT_EQ(table().upturned.count, 1);
    harness().takeEvents();
    harness().answer("OK");
    turnCard();
    const auto events = harness().takeEvents();
    EXPECT_TRUE(sawEvent(events, "beep"));
    EXPECT_TRUE(sawEvent(events, "messagebox \"Invalid move\" \"You must do something with the "
                                 "upturned card\" exclamation"))
        << eventLog();
    EXPECT_EQ(table().stock.count, 47);
}

TEST_F(ClickMoves, WrongRankOnFoundationNamesTheNeededRank) {
    // 2, 3, 4 of hearts and 5, 6, 7 of spades bring foundation 1 to a 7; then the Queen.
    start(stockTurning({15, 16, 17, 5, 6, 7, 12}));
    for (int i = 0; i < 6; ++i) {
        turnOntoFoundation(1);
    }
    ASSERT_EQ(topSlot(table().foundation(1)).rank, 7);
    turnCard();
    click(upturnedPoint());
    harness().takeEvents();
    harness().answer("OK");
    click(foundationPoint(1));
    const auto events = harness().takeEvents();
    EXPECT_TRUE(sawEvent(
        events, "messagebox \"Invalid move\" \"Next card on this pile is an 8\" exclamation"))
        << eventLog();
    EXPECT_EQ(table().selection, UpturnedSelected);
    EXPECT_EQ(table().upturned.count, 1);
}

TEST_F(ClickMoves, FullFoundationRefusesAnyCard) {
    std::vector<Card> spadeRun;
    for (int rank = 2; rank <= 13; ++rank) {
        spadeRun.push_back(static_cast<Card>(rank <= 4 ? 13 + rank : rank));
    }
    spadeRun.push_back(20);
    start(stockTurning(spadeRun));
    for (int i = 0; i < 12; ++i) {
        turnOntoFoundation(1);
    }
    ASSERT_TRUE(isFoundationFull(window().game(), 1));
    turnCard();
    click(upturnedPoint());
    harness().takeEvents();
    harness().answer("OK");
    click(foundationPoint(1));
    EXPECT_TRUE(sawEvent(harness().takeEvents(),
                         "messagebox \"Invalid move\" \"This pile is full!\" exclamation"))
        << eventLog();
}

TEST_F(ClickMoves, WasteCardToFoundationLeavesTableColourWhereItHung) {
    // The 9 of hearts and then the 2 of hearts on waste pile 1; the 2 goes to foundation 1.
    start(stockTurning({22, 15}));
    turnOntoWaste(1);
    turnOntoWaste(1);
    const CardSlot twoSlot = topSlot(table().wastePile(1));
    click(wastePoint(1) /* below the top card: the landing place */);
    // The landing place hits the pile; the click selected its top card.
    ASSERT_EQ(table().selection, WasteTopSelected);
    click(foundationPoint(1));
    EXPECT_EQ(table().wastePile(1).count, 1);
    EXPECT_EQ(topSlot(table().foundation(1)).card, 15);
    const platform::Bitmap picture = harness().clientPicture(window());
    // The bottom rows of the moved card now show the table; the card below is whole.
    EXPECT_EQ(picture.pixel(twoSlot.x + 30, twoSlot.y + CardHeight - 2), window().background());
    EXPECT_EQ(picture.pixel(twoSlot.x, twoSlot.y), platform::colors::Black);
}

TEST_F(ClickMoves, PressWhileGameOverIsIgnored) {
    start();
    changeGame([](GameState& game) { game.gameOver = true; });
    click(stockPoint());
    EXPECT_FALSE(window().clockRunning());
    EXPECT_EQ(table().stock.count, 48);
}

} // namespace
} // namespace mero::testing_support
