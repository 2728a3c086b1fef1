// Taking moves back: every kind of move, the Undo item's grey state, and the end of a game.
#include "TableHarness.h"

namespace mero::testing_support {
namespace {

class Undo : public TableHarness {};

std::vector<std::string> pileLines(const std::vector<std::string>& dump) {
    std::vector<std::string> piles;
    for (const std::string& line : dump) {
        if (line.rfind("pile ", 0) == 0) {
            piles.push_back(line);
        }
    }
    return piles;
}

TEST_F(Undo, UndoRightAfterTheDealBeepsWithUndoGreyed) {
    start();
    EXPECT_FALSE(menu().isEnabled(command::Undo));
    harness().command(command::Undo);
    EXPECT_EQ(harness().takeEvents(), std::vector<std::string>{"beep"});
}

TEST_F(Undo, UndoingEveryMoveReturnsToTheDealtPosition) {
    // 2 of hearts to foundation 1, the 9 of hearts to waste 2, the 4 of hearts onto it and
    // from there to foundation 2: every kind of move once.
    start(stockTurning({15, 22, 17}));
    const std::vector<std::string> dealt = pileLines(window().dumpState());
    const platform::Bitmap dealtPicture = harness().clientPicture(window());

    turnOntoFoundation(1);
    turnOntoWaste(2);
    turnOntoWaste(2);
    click(wastePoint(2));
    click(foundationPoint(2));
    ASSERT_EQ(topSlot(table().foundation(2)).card, 17);
    EXPECT_TRUE(menu().isEnabled(command::Undo));

    for (int move = 0; move < 9; ++move) {
        harness().command(command::Undo);
    }
    EXPECT_EQ(pileLines(window().dumpState()), dealt);
    EXPECT_FALSE(menu().isEnabled(command::Undo));
    EXPECT_EQ(window().cardsStatus()->text(), "Cards: 48");
    EXPECT_TRUE(harness().clientPicture(window()) == dealtPicture);
}

TEST_F(Undo, UndoOfATurnShowsTheBackAndTurnsTheSameCardAgain) {
    start(stockTurning({30}));
    turnCard();
    harness().command(command::Undo);
    EXPECT_EQ(table().upturned.count, 0);
    EXPECT_EQ(table().stock.count, 48);
    turnCard();
    EXPECT_EQ(topSlot(table().upturned).card, 30);
}

TEST_F(Undo, UndoWithASelectionRemovesTheHighlightFirst) {
    start(stockTurning({30, 31}));
    turnOntoWaste(1);
    const platform::Bitmap before = harness().clientPicture(window());
    turnCard();
    click(upturnedPoint());
    ASSERT_EQ(table().selection, UpturnedSelected);
    harness().command(command::Undo);
    EXPECT_EQ(table().selection, NothingSelected);
    EXPECT_TRUE(harness().clientPicture(window()) == before);
}

} // namespace
} // namespace mero::testing_support
