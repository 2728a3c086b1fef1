// The clock through minimising, the records dialog and the passing of time, and the options
// with their check marks, kept in "MEROPAT.DAT" from one run to the next.
#include "TableHarness.h"
#include "platform/drawing/BmpDecoder.h"
#include "platform/windows/SystemMetrics.h"
#include "records/RecordsFileStorage.h"

#include <filesystem>
#include <limits>

namespace mero::testing_support {
namespace {

class ClockAndOptions : public TableHarness {
protected:
    // A press on this bare spot of the table starts the game clock, as the first press of a game
    // does.
    void startGameClock() { click({300, 360}); }
};

// Sixty seconds spent minimised are not counted: elapsed is still 2 on restore and goes on to 3.
TEST_F(ClockAndOptions, MinimisingStopsTheClockAndRestoringResumesIt) {
    start();
    startGameClock();
    harness().wait(2000);
    harness().minimize();
    EXPECT_FALSE(window().clockRunning());
    // While minimised, the title is cut to the short name; the full title comes back on restore.
    EXPECT_TRUE(sawEvent(harness().takeEvents(), "title \"Merovantile\""));
    harness().wait(60000);
    harness().restore();
    EXPECT_EQ(window().elapsed(), 2);
    EXPECT_TRUE(sawEvent(harness().takeEvents(), "title \"Merovantile Solitaire\""));
    harness().wait(1000);
    EXPECT_EQ(window().elapsed(), 3);
}

// Restoring the window does not start a clock that the player never started.
TEST_F(ClockAndOptions, MinimisingBeforeTheFirstPressLeavesTheClockStopped) {
    start();
    harness().minimize();
    harness().restore();
    EXPECT_FALSE(window().clockRunning());
}

TEST_F(ClockAndOptions, RecordsDialogPausesARunningClock) {
    start();
    startGameClock();
    harness().wait(1000);
    // The five seconds given to the dialog's answer do not reach elapsed, yet the clock is running
    // again afterwards.
    harness().answer("OK", std::nullopt, 5000);
    harness().command(command::Records);
    EXPECT_EQ(window().elapsed(), 1);
    EXPECT_TRUE(window().clockRunning());
    harness().wait(1000);
    EXPECT_EQ(window().elapsed(), 2);
}

// Closing the dialog does not start a clock that was stopped before it opened.
TEST_F(ClockAndOptions, RecordsDialogBeforeTheFirstPressLeavesTheClockStopped) {
    start();
    harness().answer("OK");
    harness().command(command::Records);
    EXPECT_FALSE(window().clockRunning());
}

TEST_F(ClockAndOptions, TimeTextGroupsThousands) {
    start();
    startGameClock();
    // From 998 seconds, one tick shows 999 and the next shows "1,000" with its thousands grouped.
    probe().controller.setSeconds(998);
    harness().wait(1000);
    EXPECT_EQ(window().timeStatus()->text(), "Time: 999");
    harness().wait(1000);
    EXPECT_EQ(window().timeStatus()->text(), "Time: 1,000");
}

TEST_F(ClockAndOptions, ElapsedPastTheLargestCountGoesOnAtOne) {
    start();
    startGameClock();
    // The next tick takes elapsed past the int32 maximum, and it goes on at 1 rather than at a
    // negative count.
    probe().controller.setSeconds(std::numeric_limits<std::int32_t>::max());
    probe().nextBackChange = std::numeric_limits<std::int32_t>::max();
    harness().wait(1000);
    EXPECT_EQ(window().elapsed(), 1);
}

// The first change of back comes at second 27; the next one is set between 27 and 38 seconds after
// it, at 54 … 65.
TEST_F(ClockAndOptions, CardBackChangesAtSecond27OfTheGame) {
    start();
    startGameClock();
    harness().wait(26000);
    EXPECT_EQ(window().backName(), "BACK1A");
    harness().wait(1000);
    EXPECT_EQ(window().backName(), "BACK1B");
    EXPECT_GE(window().nextBackChange(), 27 + 27);
    EXPECT_LE(window().nextBackChange(), 27 + 38);
    // The stock's top card must be drawn with the new back, compared pixel by pixel with the
    // BACK1B bitmap.
    const platform::Bitmap picture = harness().clientPicture(window());
    const CardSlot stockTop = topSlot(table().stock);
    EXPECT_EQ(picture.pixel(stockTop.x + 20, stockTop.y + 20),
              platform::loadBitmap("BACK1B").pixel(20, 20));
}

TEST_F(ClockAndOptions, ChangingDeckToggleMovesTheBackAtOnce) {
    start();
    // Changing deck is on at start, so this first toggle turns it off.
    harness().command(command::ChangingDeck); // off: back to the first back
    EXPECT_EQ(window().backName(), "BACK1A");
    harness().command(command::ChangingDeck); // on: the next back at once
    EXPECT_EQ(window().backName(), "BACK1B");
    // Setting backIndex to 8 by hand checks that an off/on pair still ends on BACK1B whatever
    // index was held before.
    probe().backIndex = 8;
    harness().command(command::ChangingDeck);
    harness().command(command::ChangingDeck);
    EXPECT_EQ(window().backName(), "BACK1B") << "after BACK1H comes BACK1A, then BACK1B";
}

// Each of the first five commands flips one option, so green background, changing deck, start
// maximised and hand cursor read back as off and auto reminders as on; Intermediate brings five
// waste piles.
TEST_F(ClockAndOptions, OptionsSurviveARestart) {
    start();
    for (int id : {command::GreenBackground, command::ChangingDeck, command::StartMaximized,
                   command::HandCursor, command::AutoReminders, command::Intermediate}) {
        harness().command(id);
    }
    exitProgram();
    const auto file = programDirectory() / "MEROPAT.DAT";
    ASSERT_TRUE(std::filesystem::exists(file));
    // The saved file always has 392 bytes, so any change to its layout fails here.
    EXPECT_EQ(std::filesystem::file_size(file), 392u);

    start();
    const Settings& options = window().settings();
    EXPECT_FALSE(options.greenBackground);
    EXPECT_FALSE(options.changingDeck);
    EXPECT_FALSE(options.startMaximized);
    EXPECT_FALSE(options.handCursor);
    EXPECT_TRUE(options.autoReminders);
    EXPECT_FALSE(options.dragCards);
    EXPECT_EQ(options.difficulty, Intermediate);
    EXPECT_EQ(options.wastePileCount, 5);
    EXPECT_FALSE(menu().isChecked(command::GreenBackground));
    EXPECT_TRUE(menu().isChecked(command::AutoReminders));
    EXPECT_TRUE(menu().isChecked(command::Intermediate));
    EXPECT_FALSE(menu().isChecked(command::Easy));
    EXPECT_EQ(window().background(), platform::sysColor(platform::SysColor::Window));
}

// A page or a session can end without Exit: what changes is in the file at once.
TEST_F(ClockAndOptions, ChosenOptionIsInTheRecordsFileBeforeTheProgramEnds) {
    // The file is read back through loadRecordsFile without Exit, so each command must write it at
    // once.
    start();
    const std::string file = (programDirectory() / "MEROPAT.DAT").string();
    harness().command(command::Hard);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(loadRecordsFile(file).settings.difficulty, Hard);
    harness().command(command::GreenBackground);
    EXPECT_FALSE(loadRecordsFile(file).settings.greenBackground);
}

TEST_F(ClockAndOptions, GreenBackgroundOffRepaintsTheTableInTheWindowColour) {
    start();
    const TextField& time = window().layout().timeField;
    const platform::Point blankOfTimeField{time.x + time.width - 2, time.y + time.height / 2};
    // Before the toggle, the empty end of the time field shows the green table colour.
    EXPECT_EQ(harness().clientPicture(window()).pixel(blankOfTimeField.x, blankOfTimeField.y),
              GreenTableColor)
        << "the status line is drawn on the table colour";
    harness().command(command::GreenBackground);
    const platform::Bitmap picture = harness().clientPicture(window());
    // With green off, the table and the status line both take the system window colour, and the
    // empty waste piles are drawn from WPILE instead of GPILE.
    EXPECT_EQ(picture.pixel(300, 360), platform::sysColor(platform::SysColor::Window));
    EXPECT_EQ(picture.pixel(blankOfTimeField.x, blankOfTimeField.y),
              platform::sysColor(platform::SysColor::Window));
    const Pile waste = table().wastePile(1);
    EXPECT_EQ(picture.pixel(waste.x + 30, waste.y + 40),
              platform::loadBitmap("WPILE").pixel(30, 40));
    harness().command(command::GreenBackground);
    EXPECT_EQ(harness().clientPicture(window()).pixel(waste.x + 30, waste.y + 40),
              platform::loadBitmap("GPILE").pixel(30, 40));
}

// The probe sets flashing, and then flyingBack, directly; in both states the toggle changes
// nothing and posts no events, not even a beep.
TEST_F(ClockAndOptions, DragCardsToggleIsIgnoredWhileFlashingOrDragging) {
    start();
    probe().flashing = true;
    harness().command(command::DragCards);
    probe().flashing = false;
    probe().drag.flyingBack = true;
    harness().command(command::DragCards);
    probe().drag.flyingBack = false;
    EXPECT_FALSE(window().settings().dragCards);
    EXPECT_TRUE(harness().takeEvents().empty());
}

// Turning dragging on clears the selection, and the picture must match the one from before the
// click, so the highlight is wholly undrawn.
TEST_F(ClockAndOptions, DragCardsOnRemovesTheSelectionHighlightFirst) {
    start();
    turnCard();
    const platform::Bitmap before = harness().clientPicture(window());
    click(upturnedPoint());
    harness().command(command::DragCards);
    EXPECT_EQ(table().selection, NothingSelected);
    EXPECT_TRUE(window().settings().dragCards);
    EXPECT_TRUE(harness().clientPicture(window()) == before);
}

struct RefusedCommand {
    const char* name;
    int id;
};

class RefusedWhileDragging : public ClockAndOptions,
                             public ::testing::WithParamInterface<RefusedCommand> {};

// While a drag is under way, each listed command gives exactly one beep: no deal is pending, and
// the upturned card stays where it is.
TEST_P(RefusedWhileDragging, BeepsAndChangesNothing) {
    start();
    turnCard();
    probe().drag.dragging = true;
    harness().takeEvents();
    harness().command(GetParam().id);
    EXPECT_EQ(harness().takeEvents(), std::vector<std::string>{"beep"});
    EXPECT_FALSE(window().dealPending());
    EXPECT_EQ(table().upturned.count, 1);
    // The drag flag is cleared only after the checks; they are all EXPECTs, so this line always
    // runs.
    probe().drag.dragging = false;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, RefusedWhileDragging,
    ::testing::Values(RefusedCommand{"NewGame", command::NewGame},
                      RefusedCommand{"Undo", command::Undo}, RefusedCommand{"Hard", command::Hard},
                      RefusedCommand{"Records", command::Records},
                      RefusedCommand{"About", command::About},
                      RefusedCommand{"GreenBackground", command::GreenBackground}),
    [](const auto& info) { return std::string(info.param.name); });

// Choosing Hard mid-game deals again with four piles and restarts elapsed at 0 while the clock
// keeps running; the first waste pile then sits one ColumnStep right of the waste area's left
// edge.
TEST_F(ClockAndOptions, HardDuringAGameRedealsWithFourPilesAndTheClockRunningFromZero) {
    start();
    startGameClock();
    harness().wait(5000);
    harness().command(command::Hard);
    EXPECT_TRUE(window().clockRunning());
    EXPECT_EQ(window().elapsed(), 0);
    EXPECT_EQ(window().settings().wastePileCount, 4);
    EXPECT_EQ(table().wastePile(1).x, window().layout().wasteGeometry.x + ColumnStep);
    harness().wait(1000);
    EXPECT_EQ(window().elapsed(), 1);
}

TEST_F(ClockAndOptions, NoTimerLeftForTheClockEndsTheProgramAfterSaying) {
    start();
    // Timers are reported as used up, and the message box's answer is queued before the press that
    // will try to start the clock.
    harness().application().setTimersExhausted(true);
    harness().answer("OK");
    startGameClock();
    EXPECT_TRUE(sawEvent(harness().takeEvents(),
                         "messagebox \"!ERROR!\" \"No more Windows Timers available!\" "
                         "exclamation"))
        << eventLog();
    // After the message, the main window closes, and the records file has still been written.
    EXPECT_TRUE(harness().mainWindowClosed());
    EXPECT_TRUE(std::filesystem::exists(programDirectory() / "MEROPAT.DAT"));
}

} // namespace
} // namespace mero::testing_support
