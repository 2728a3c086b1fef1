// The state lines of the script driver's `dump`, and the table window's start-up marks.
#include "TableHarness.h"
#include "platform/windows/SystemMenu.h"

namespace mero::testing_support {
namespace {

class StateDump : public TableHarness {};

TEST_F(StateDump, ListsPilesSelectionStateAndOptionsInOrder) {
    // Card 20 goes to waste pile 2 and card 30 becomes the upturned card, which the click selects.
    start(stockTurning({20, 30}));
    turnOntoWaste(2);
    turnCard();
    click(upturnedPoint());
    const std::vector<std::string> lines = window().dumpState();
    // Sixteen lines: stock, upturned, waste piles 1 to 6, foundations 1 to 4, selection, two state
    // lines and options.
    ASSERT_EQ(lines.size(), 16u);
    // Only the first 18 characters are compared; 46 is 52 cards less the four foundation cards and
    // the two turned.
    EXPECT_EQ(lines[0].substr(0, 18), "pile stock 46: 52 ");
    EXPECT_EQ(lines[1], "pile upturned 1: 30");
    EXPECT_EQ(lines[2], "pile waste1 0:");
    EXPECT_EQ(lines[3], "pile waste2 1: 20");
    EXPECT_EQ(lines[7], "pile waste6 0:");
    EXPECT_EQ(lines[8], "pile foundation1 1: 1");
    EXPECT_EQ(lines[11], "pile foundation4 1: 4");
    EXPECT_EQ(lines[12], "selection 1 upturned");
    EXPECT_EQ(lines[13], "state gameOver=0 dealPending=0 dragging=0 flyingBack=0 flashing=0 "
                         "pairCount=0 reminderGiven=0 clockRunning=1 clockWanted=1 elapsed=0 "
                         "backName=BACK1A nextBackChange=27 difficulty=0 wastePileCount=6");
    EXPECT_EQ(lines[14], "state deal=0"); // a stacked stock has no number
    EXPECT_EQ(lines[15], "options changingDeck=1 greenBackground=1 startMaximized=1 "
                         "handCursor=1 hintWindowShown=0 dragCards=0 autoReminders=0");
}

TEST_F(StateDump, ClearedSelectionReadsNone) {
    start();
    EXPECT_EQ(window().dumpState()[12], "selection 0 none");
}

TEST_F(StateDump, SetUpAddsAboutToTheSystemMenuAndMarksTheOptions) {
    start();
    const platform::Menu& system = platform::shownSystemMenu(window());
    const platform::MenuItem* about = system.findItem(command::About);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->text, "\tAbout...");
    // The item just before the last one is a separator, and About is found by its command id.
    EXPECT_TRUE(system.items()[system.items().size() - 2].separator);
    EXPECT_TRUE(menu().isChecked(command::GreenBackground));
    EXPECT_TRUE(menu().isChecked(command::ChangingDeck));
    EXPECT_TRUE(menu().isChecked(command::Easy));
    EXPECT_FALSE(menu().isChecked(command::AutoReminders));
    EXPECT_EQ(window().text(), "Merovantile Solitaire");
}

} // namespace
} // namespace mero::testing_support
