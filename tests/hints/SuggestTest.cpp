// Suggest a Move: the open moves collected in their order and flashed pair by pair on timer 3,
// restored by any press, and refused during a drag.
#include "game/Rules.h"
#include "window/TableHarness.h"

#include <algorithm>
#include <string>
#include <vector>

namespace mero {
namespace {

using testing_support::countFirstFoundationToItsKing;
using testing_support::stockTurning;
using testing_support::TableHarness;

constexpr Card TwoOfDiamonds = 41;
constexpr Card FourOfDiamonds = 43;
constexpr Card SixOfDiamonds = 45;
constexpr Card EightOfDiamonds = 47;
constexpr Card QueenOfHearts = 25;

class SuggestTest : public TableHarness {
protected:
    // The flashing's own events: inversions and timer 3.
    std::vector<std::string> flashEvents() {
        std::vector<std::string> lines;
        // Only inversions and timer 3's set and kill lines are kept; the other log lines are
        // dropped.
        for (const std::string& line : harness().takeEvents()) {
            if (line.rfind("invert ", 0) == 0 || line == "timer set 3 300" ||
                line == "timer kill 3") {
                lines.push_back(line);
            }
        }
        return lines;
    }

    static std::string invertLine(const Pile& pile) {
        // An inversion covers the card-sized rectangle at the pile's top slot, so the expected
        // line is built from that slot's position.
        const CardSlot& top = topSlot(pile);
        return "invert " + std::to_string(top.x) + " " + std::to_string(top.y) + " " +
               std::to_string(CardWidth) + " " + std::to_string(CardHeight);
    }
    std::vector<std::string> pairLines(const Pile& source, int f) {
        // A pair is logged as the source pile's inversion first, then the foundation's.
        return {invertLine(source), invertLine(table().foundation(f))};
    }

    // The Two, Four and Six on waste piles 1 to 3: they fit foundations 1 to 3.
    void layThreeOpenMoves() {
        // The Two, Four and Six are turned onto waste piles 1, 2 and 3, and the log is then
        // emptied so each test sees only what F3 causes.
        start(stockTurning({TwoOfDiamonds, FourOfDiamonds, SixOfDiamonds}));
        turnOntoWaste(1);
        turnOntoWaste(2);
        turnOntoWaste(3);
        harness().takeEvents();
    }

    platform::Bitmap picture() { return harness().clientPicture(window()); }

    // The rows from the foundations down: the clock's text above them runs on meanwhile.
    bool sameTable(const platform::Bitmap& a, const platform::Bitmap& b) {
        // Bitmaps of different sizes cannot be equal, so their rows are not compared.
        if (a.size() != b.size()) {
            return false;
        }
        // Rows above layout().topRow hold the running clock, so they are skipped; pixels are
        // compared from there to the bottom.
        for (int y = window().layout().topRow; y < a.height(); ++y) {
            if (!std::equal(a.row(y).begin(), a.row(y).end(), b.row(y).begin())) {
                return false;
            }
        }
        return true;
    }
};

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    // The parts are concatenated in the order given.
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST_F(SuggestTest, ThreePairsShowAt0And600And1200AndTheTimerStopsAt1500) {
    layThreeOpenMoves();
    const platform::Bitmap before = picture();
    const auto first = pairLines(table().wastePile(1), 1);
    const auto second = pairLines(table().wastePile(2), 2);
    const auto third = pairLines(table().wastePile(3), 3);

    harness().key("F3");
    // F3 shows the first pair at once and starts timer 3 at 300 ms.
    EXPECT_EQ(flashEvents(), joined({first, {"timer set 3 300"}}));
    const std::vector<std::vector<std::string>> everyTick = {
        first, second, second, third, joined({third, {"timer kill 3"}}), {}};
    for (std::size_t tick = 0; tick < everyTick.size(); ++tick) {
        harness().wait(300);
        EXPECT_EQ(flashEvents(), everyTick[tick]) << "at " << 300 * (tick + 1) << " ms";
    }
    EXPECT_FALSE(window().flashing());
    EXPECT_EQ(window().reminders().pairCount, 0);
    // Every inversion has been undone by a second one, so the table below the clock matches the
    // picture taken before F3.
    EXPECT_TRUE(sameTable(picture(), before));
}

TEST_F(SuggestTest, UpturnedCardComesFirstWithItsFoundationsInOrder) {
    // Foundation 2 counts 4, 6 and then 8, like foundation 4: the upturned Eight fits both.
    start(stockTurning({FourOfDiamonds, SixOfDiamonds, TwoOfDiamonds, EightOfDiamonds}));
    // Foundation 2 takes the Four and Six, the Two goes onto waste 1, and the Eight stays on the
    // upturned pile.
    turnOntoFoundation(2);
    turnOntoFoundation(2);
    turnOntoWaste(1);
    turnCard();
    harness().takeEvents();

    harness().key("F3");

    const ReminderList& list = window().reminders();
    ASSERT_EQ(list.pairCount, 3);
    // The pairs are counted from 1. Upturned pairs come first, with their foundations in ascending
    // order, and waste pile pairs follow.
    EXPECT_EQ(list.pairs[1].source, PileId::Upturned);
    EXPECT_EQ(list.pairs[1].foundation, foundationId(2));
    EXPECT_EQ(list.pairs[2].source, PileId::Upturned);
    EXPECT_EQ(list.pairs[2].foundation, foundationId(4));
    EXPECT_EQ(list.pairs[3].source, wastePileId(1));
    EXPECT_EQ(list.pairs[3].foundation, foundationId(1));
    EXPECT_TRUE(window().pairShown());
    // The first pair is shown as soon as F3 is handled.
    EXPECT_EQ(flashEvents(), joined({pairLines(table().upturned, 2), {"timer set 3 300"}}));
}

TEST_F(SuggestTest, FullFoundationIsNeverPaired) {
    start(stockTurning({QueenOfHearts}));
    turnCard();
    changeGame([](GameState& game) {
        // Foundation 1 is filled directly in the game state. The upturned card is then replaced by
        // one computed from nextNeeded for foundation 1, so only the full foundation stands
        // between it and a pair.
        countFirstFoundationToItsKing(game);
        game.pile(PileId::Upturned).pop();
        game.pile(PileId::Upturned).push(static_cast<Card>(26 + nextNeeded(game, 1)));
    });
    ASSERT_TRUE(isFoundationFull(window().game(), 1));
    harness().takeEvents();

    harness().key("F3");

    EXPECT_EQ(window().reminders().pairCount, 0);
    EXPECT_TRUE(flashEvents().empty());
}

TEST_F(SuggestTest, NoOpenMoveShowsAndSoundsNothing) {
    start(stockTurning({QueenOfHearts}));
    turnOntoWaste(1);
    harness().takeEvents();

    harness().key("F3");
    harness().wait(1000);

    for (const std::string& line : harness().takeEvents()) {
        // With no pair to show, only lines beginning with status 501 may appear: no inversion,
        // timer or beep.
        EXPECT_TRUE(line.rfind("status 501", 0) == 0) << line;
    }
    EXPECT_FALSE(window().flashing());
}

TEST_F(SuggestTest, SuggestingAgainRestoresTheShownPairAndStartsOver) {
    layThreeOpenMoves();
    harness().key("F3");
    // After 600 ms the second pair is on screen.
    harness().wait(600);
    harness().takeEvents();

    harness().key("F3");

    // The second F3 kills the timer and restores the shown pair 2, then builds the list again,
    // shows pair 1 and restarts the timer.
    EXPECT_EQ(flashEvents(), joined({{"timer kill 3"},
                                     pairLines(table().wastePile(2), 2),
                                     pairLines(table().wastePile(1), 1),
                                     {"timer set 3 300"}}));
    EXPECT_EQ(window().reminders().pairCount, 3);
}

TEST_F(SuggestTest, PressWhileAPairIsShownRestoresItBeforeAnythingElse) {
    layThreeOpenMoves();
    const platform::Bitmap before = picture();
    harness().key("F3");
    harness().takeEvents();

    // A press on the foundation that is flashing: with nothing selected it does nothing more.
    click(foundationPoint(1));

    const std::vector<std::string> events = harness().takeEvents();
    const std::vector<std::string> restore =
        joined({{"timer kill 3"}, pairLines(table().wastePile(1), 1)});
    ASSERT_GE(events.size(), restore.size()) << eventLog();
    // The first three events must be exactly the restore: the timer kill and pair 1's two
    // inversions.
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 3), restore);
    EXPECT_FALSE(window().flashing());
    harness().wait(900);
    // Once restored, no further flashing happens even after the time for the remaining pairs has
    // passed.
    EXPECT_TRUE(flashEvents().empty());
    EXPECT_TRUE(sameTable(picture(), before));
}

TEST_F(SuggestTest, DoesNothingWhileACardIsDragged) {
    start(stockTurning({TwoOfDiamonds}), true);
    turnCard();
    const platform::Point grab = upturnedPoint();
    harness().press(grab);
    // The press on the upturned card starts a drag, which must still be in progress when F3 is
    // pressed.
    ASSERT_TRUE(window().drag().dragging);
    harness().takeEvents();

    harness().key("F3");

    EXPECT_TRUE(flashEvents().empty());
    EXPECT_FALSE(window().flashing());
    // Releasing the card ends the drag.
    harness().release(grab);
}

TEST_F(SuggestTest, NoTimerLeftForTheFlashingEndsTheProgramAfterSaying) {
    layThreeOpenMoves();
    harness().application().setTimersExhausted(true);
    // The queued OK closes the error box, after which the main window is closed.
    harness().answer("OK");

    harness().key("F3");

    EXPECT_TRUE(sawEvent(harness().takeEvents(),
                         "messagebox \"!ERROR!\" \"No more Windows Timers available!\" "
                         "exclamation"))
        << eventLog();
    EXPECT_TRUE(harness().mainWindowClosed());
}

class AutoReminderTest : public SuggestTest {
protected:
    // A Two on waste pile 1 fits foundation 1; the stock turns Queens of hearts and spades
    // next, which fit nowhere.
    void layOneOpenMove() {
        // The stock turns the Two first, then the two Queens.
        start(stockTurning({TwoOfDiamonds, QueenOfHearts, 12}));
        turnOntoWaste(1);
        // Auto reminders are switched on after the Two is placed, so turning it onto waste 1
        // triggers no reminder.
        harness().command(command::AutoReminders);
        ASSERT_TRUE(window().settings().autoReminders);
        harness().takeEvents();
    }
};

TEST_F(AutoReminderTest, FirstStockPressFlashesAndTheSecondTurns) {
    layOneOpenMove();
    const int stockCount = table().stock.count;
    const auto pair = pairLines(table().wastePile(1), 1);

    // The first stock press only flashes the open pair; no card leaves the stock.
    turnCard();
    EXPECT_EQ(flashEvents(), joined({pair, {"timer set 3 300"}}));
    EXPECT_EQ(table().stock.count, stockCount);
    EXPECT_EQ(table().upturned.count, 0);

    turnCard();
    // The second press restores the pair and turns a card, after which no reminder is counted as
    // given.
    EXPECT_EQ(flashEvents(), joined({{"timer kill 3"}, pair}));
    EXPECT_EQ(table().stock.count, stockCount - 1);
    EXPECT_FALSE(window().reminderGiven());

    // Once the turned card is placed, the next stock press reminds again.
    click(upturnedPoint());
    // The turned Queen goes onto waste pile 2, so the next stock press counts as a new turn.
    click(wastePoint(2));
    ASSERT_EQ(table().wastePile(2).count, 1);
    harness().takeEvents();
    turnCard();
    // The reminder comes again, and the stock count stays one below its start.
    EXPECT_EQ(flashEvents(), joined({pair, {"timer set 3 300"}}));
    EXPECT_EQ(table().stock.count, stockCount - 1);
}

TEST_F(AutoReminderTest, WithoutAnOpenMoveTheStockTurnsAtOnce) {
    start(stockTurning({QueenOfHearts, 12}));
    turnOntoWaste(1);
    harness().command(command::AutoReminders);
    const int stockCount = table().stock.count;
    harness().takeEvents();

    // With no open move and auto reminders on, the stock press turns a card at once, and nothing
    // is flashed.
    turnCard();

    EXPECT_TRUE(flashEvents().empty());
    EXPECT_EQ(table().stock.count, stockCount - 1);
    EXPECT_EQ(table().upturned.count, 1);
}

} // namespace
} // namespace mero
