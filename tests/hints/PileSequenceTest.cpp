// The right button: the pile sequence dialog without the hint window, the red row with it,
// the full foundation's message, and the places and times it does nothing.
#include "HintFixture.h"
#include "hints/PileInfoDialog.h"

namespace mero::testing_support {
namespace {

// Exercises the right button over the table, with the hint window open and closed. With the window
// closed, a right click on a foundation runs the pile sequence dialog, whose two controls carry
// the headline and sequence. A full foundation instead gets a message box. With the window open,
// pressing over a foundation turns that hint row red and takes focus, and the release clears the
// highlight and gives focus back to the table. Presses away from the foundations, releases over
// another window, and presses after game over are checked to do no more than clear the highlight.
// RightButton supplies the click and the pixel colour read that the suites share.
class RightButton : public HintFixture {
protected:
    // A right press and release at the same place.
    void rightClick(platform::Point p) {
        harness().rightPress(p);
        harness().rightRelease(p);
    }
    platform::Color rowColourAt(int row) {
        // Cell 2 is the space after each row's one-character first rank, so its top-left pixel
        // shows the row's background, not ink.
        const platform::Rect cell = cellRect(row, 2, 1);
        return harness().clientPicture(*hint()).pixel(cell.left, cell.top);
    }
};

struct SequenceCase {
    const char* name;
    std::vector<Card> turned; // turned and put on `foundation` in this order
    int foundation;
    const char* headline;
    const char* sequence;
};

class PileSequenceDialog : public RightButton,
                           public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(PileSequenceDialog, ShowsTheStepAndTheSequenceWithTheNextRankMarked) {
    const SequenceCase& c = GetParam();
    start(stockTurning(c.turned));
    // Each listed card is turned from the stock and placed on the same foundation, in order.
    for (std::size_t i = 0; i < c.turned.size(); ++i) {
        turnOntoFoundation(c.foundation);
    }
    harness().takeEvents();
    // The answer is queued before the click, so the modal dialog ends with OK and is gone once the
    // click returns.
    harness().answer("OK");
    rightClick(foundationPoint(c.foundation));
    // The expected log runs from the dialog opening, through control 101's headline, control 102's
    // sequence and the OK button, to the answer.
    const std::vector<std::string> expected = {
        "dialog HINT \"Untitled Dialog\"",
        std::string("control 101 \"") + c.headline + "\"",
        std::string("control 102 \"") + c.sequence + "\"",
        "control 1 \"&OK\"",
        "answered OK",
    };
    EXPECT_EQ(harness().takeEvents(), expected);
    EXPECT_EQ(harness().modalWindow(), nullptr);
}

// The test name lambda turns each case's name field into the instance name.
INSTANTIATE_TEST_SUITE_P(
    Foundations, PileSequenceDialog,
    ::testing::Values(SequenceCase{"FoundationOneAfterTheDeal",
                                   {},
                                   1,
                                   "This pile counts by 1's, like this:",
                                   "A   &2   3   4   5   6   7   8   9   10   J   Q   K   "},
                      // The 6, 9 and Queen of hearts: four cards, the 2 next.
                      SequenceCase{"FoundationThreeHoldingFour",
                                   {19, 22, 25},
                                   3,
                                   "This pile counts by 3's, like this:",
                                   "3   6   9   Q   &2   5   8   J   A   4   7   10   K   "},
                      SequenceCase{"FoundationFourAfterTheDeal",
                                   {},
                                   4,
                                   "This pile counts by 4's, like this:",
                                   "4   &8   Q   3   7   J   2   6   10   A   5   9   K   "}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

TEST_F(RightButton, DialogOpensAtItsTemplatePlaceOverTheTableNotCentred) {
    start();
    std::optional<platform::Point> clientCorner;
    // The handler runs when the dialog finds no queued answer. It records the dialog's client
    // corner in table coordinates, then queues OK so the dialog can end.
    harness().backend().setMissingAnswerHandler(
        [&](platform::Window& modal, const std::string& name) {
            if (name == PileInfoTemplate) {
                clientCorner = window().screenToClient(modal.clientToScreen({0, 0}));
            }
            platform::headless::ScriptedAnswer answer;
            answer.target = "OK";
            harness().backend().queueAnswer(answer);
        });
    rightClick(foundationPoint(1));
    const platform::DialogLayout layout =
        platform::dialogLayout(platform::findDialogTemplate(PileInfoTemplate));
    ASSERT_TRUE(clientCorner.has_value());
    // The corner must equal the template's own client rectangle, so the dialog keeps its template
    // position and is not centred.
    EXPECT_EQ(*clientCorner, (platform::Point{layout.client.left, layout.client.top}));
}

// With and without the hint window, a full foundation answers with the message box alone.
class FullFoundation : public RightButton, public ::testing::WithParamInterface<bool> {};

TEST_P(FullFoundation, AnswersWithTheMessageBoxAndNoBeep) {
    start(stockTurning(heartsTwoToKing()));
    fillFoundationOne();
    // The window is opened after the foundation is filled, so its marker is already 14 when it
    // opens.
    if (GetParam()) {
        showHints();
    }
    harness().takeEvents();
    harness().answer("OK");
    rightClick(foundationPoint(1));
    const std::vector<std::string> events = harness().takeEvents();
    ASSERT_FALSE(events.empty());
    // The message box is the first event, and no dialog or beep follows it.
    EXPECT_EQ(events.front(),
              "messagebox \"For your information\" \"This pile is full!\" exclamation");
    EXPECT_FALSE(sawEvent(events, "beep"));
    EXPECT_FALSE(sawEventStarting(events, "dialog "));
    if (GetParam()) {
        EXPECT_EQ(window().hintDumpLine(), "hint markers 14 2 2 2 highlight 0");
    }
}

INSTANTIATE_TEST_SUITE_P(HintWindow, FullFoundation, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Each instance is named by whether the hint window was open.
                             return info.param ? "Open" : "Closed";
                         });

// Places that are no foundation: the stock, the upturned pile, a waste pile, the bare table.
enum class Place { Stock, Upturned, Waste, BareTable };

class RightPressBesideTheFoundations : public RightButton,
                                       public ::testing::WithParamInterface<Place> {
protected:
    platform::Point placePoint() {
        switch (GetParam()) {
        case Place::Stock:
            // The Stock, Upturned and Waste cases use the harness's points; only BareTable falls
            // through the switch.
            return stockPoint();
        case Place::Upturned:
            return upturnedPoint();
        case Place::Waste:
            return wastePoint(3);
        case Place::BareTable:
            break;
        }
        // The gap between the foundation row and the waste piles.
        const PileGeometry& foundations = window().layout().foundationGeometry;
        // Worked example: x is the middle of the fourth column, 3 steps plus half a card width,
        // and y is 6 pixels below the bottom of the foundation cards.
        return {foundations.x + 3 * ColumnStep + CardWidth / 2, foundations.y + CardHeight + 6};
    }
};

TEST_P(RightPressBesideTheFoundations, DoesNothingWithoutTheHintWindow) {
    start(stockTurning({30}));
    // The turn puts a card on the upturned pile before any right click.
    turnCard();
    harness().takeEvents();
    rightClick(placePoint());
    // Without the hint window, a right press away from the foundations logs nothing and opens no
    // dialog.
    EXPECT_TRUE(harness().takeEvents().empty());
    EXPECT_EQ(harness().modalWindow(), nullptr);
}

TEST_P(RightPressBesideTheFoundations, HighlightsNothingAndTheReleaseClearsTheOldRed) {
    start(stockTurning({30}));
    turnCard();
    showHints();
    hint()->setHighlight(2); // left over, as a lost release would leave it
    harness().rightPress(placePoint());
    // The press highlights nothing new, so the leftover highlight 2 stays until the release.
    EXPECT_EQ(window().hintDumpLine(), "hint markers 2 2 2 2 highlight 2");
    harness().rightRelease(placePoint());
    // The release clears any highlight and leaves focus on the table.
    EXPECT_EQ(window().hintDumpLine(), "hint markers 2 2 2 2 highlight 0");
    EXPECT_EQ(platform::Window::focus(), &window());
}

INSTANTIATE_TEST_SUITE_P(Places, RightPressBesideTheFoundations,
                         ::testing::Values(Place::Stock, Place::Upturned, Place::Waste,
                                           Place::BareTable));

TEST_F(RightButton, HeldOverAFoundationDrawsItsRowRedUntilTheRelease) {
    start();
    showHints();
    harness().rightPress(foundationPoint(3));
    // Holding the button over foundation 3 highlights row 3 and moves focus to the hint window.
    EXPECT_EQ(window().hintDumpLine(), "hint markers 2 2 2 2 highlight 3");
    EXPECT_EQ(platform::Window::focus(), hint());
    EXPECT_EQ(rowColourAt(3), platform::rgb(255, 0, 0));
    // In the red row the marked cell still draws white, while the neighbouring row 2 keeps its
    // dark grey.
    EXPECT_TRUE(hasInk(harness().clientPicture(*hint()), rowRect(3), platform::colors::White));
    EXPECT_EQ(rowColourAt(2), platform::rgb(128, 128, 128));

    harness().rightRelease(foundationPoint(3));
    EXPECT_EQ(window().hintDumpLine(), "hint markers 2 2 2 2 highlight 0");
    EXPECT_EQ(platform::Window::focus(), &window());
    // Row 3 is odd, so the release brings back its light grey.
    EXPECT_EQ(rowColourAt(3), platform::rgb(192, 192, 192));
}

TEST_F(RightButton, ReleaseOverAnotherWindowStillRestoresTheRow) {
    start();
    showHints();
    harness().rightPress(foundationPoint(2));
    ASSERT_EQ(window().hintDumpLine(), "hint markers 2 2 2 2 highlight 2");
    // The pointer moved onto the hint window before the button came up.
    harness().mouseAt(*hint(), platform::InputType::MouseUp, platform::MouseButton::Right,
                      {10, 10});
    // The highlight is still cleared and the mouse capture released, even though the table never
    // received the release.
    EXPECT_EQ(window().hintDumpLine(), "hint markers 2 2 2 2 highlight 0");
    EXPECT_EQ(platform::Window::capture(), nullptr);
    EXPECT_EQ(rowColourAt(2), platform::rgb(128, 128, 128));
}

TEST_F(RightButton, AfterTheGameHasEndedPressesAndReleasesDoNothing) {
    start();
    showHints();
    // Marking the game over directly lets the test check that right presses are ignored
    // afterwards.
    changeGame([](GameState& game) { game.gameOver = true; });
    harness().takeEvents();
    rightClick(foundationPoint(1));
    EXPECT_EQ(window().hintDumpLine(), "hint markers 2 2 2 2 highlight 0");
    // This Show closes the open window, and the click that follows, made with no window, opens no
    // dialog either.
    showHints();
    rightClick(foundationPoint(1));
    EXPECT_TRUE(sawEvent(harness().takeEvents(), "hintwindow close"));
    EXPECT_EQ(harness().modalWindow(), nullptr);
    EXPECT_EQ(platform::Window::capture(), nullptr);
}

} // namespace
} // namespace mero::testing_support
