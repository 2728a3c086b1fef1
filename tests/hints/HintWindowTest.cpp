// The hint window on the running table: opening and closing with its menu marks, the markers
// following the game, its colours on screen, and the place it keeps.
#include "HintFixture.h"
#include "records/RecordsFileStorage.h"

namespace mero::testing_support {
namespace {

// Drives the hint window through the running table on the headless backend and checks it through
// the event log, the hintDumpLine text, pixels of its client picture, and the saved settings. Show
// toggles the window: the first command opens it, and the second closes it and clears settings and
// the dump line. Markers track each foundation's next rank through moves, undo and new deals. The
// window's place is kept as an offset from the table's client origin. That offset survives table
// moves, minimising, dragging, a restart, and the records file written when the table next handles
// any message. A second suite closes the window through platform routes, and everything that used
// it goes on without it.
class HintWindowOnTable : public HintFixture {};

TEST_F(HintWindowOnTable, ShowOpensAtTheDefaultPlaceChecksShowAndGivesTheKeyboardBack) {
    start();
    showHints();
    ASSERT_NE(hint(), nullptr);
    const Layout& layout = window().layout();
    // The default place lies four columns right of the first foundation, with its bottom 2 pixels
    // above the waste row, and the window is 212 by 92 outside.
    const int x = layout.foundationGeometry.x + 4 * ColumnStep;
    const int y = layout.wasteGeometry.y - layout.hintHeight - 2;
    const std::vector<std::string> events = harness().takeEvents();
    // The menu events show Show gaining its check mark and Restore becoming enabled when the
    // window opens.
    EXPECT_TRUE(sawEvent(events, "menu 134 checked"));
    EXPECT_TRUE(sawEvent(events, "menu 135 enabled"));
    EXPECT_TRUE(sawEvent(events, "hintwindow open " + std::to_string(x) + " " + std::to_string(y) +
                                     " 212 92"))
        << eventLog();
    EXPECT_EQ(hint()->text(), "Hint Window");
    EXPECT_EQ(hint()->style() & platform::WS_SYSMENU, 0u);
    const platform::Rect outer = hint()->windowRect();
    EXPECT_EQ(window().screenToClient({outer.left, outer.top}), (platform::Point{x, y}));
    EXPECT_EQ(outer.width(), 212);
    EXPECT_EQ(outer.height(), 92);
    // Opening the window leaves keyboard focus with the table.
    EXPECT_EQ(platform::Window::focus(), &window());
    EXPECT_TRUE(settings().hintWindowShown);
}

TEST_F(HintWindowOnTable, ShowAgainClosesItUnchecksShowAndGreysRestore) {
    start();
    showHints();
    harness().takeEvents();
    showHints();
    EXPECT_EQ(hint(), nullptr);
    // The harness's own reference is cleared as well, so the window is gone rather than merely
    // hidden.
    EXPECT_EQ(harness().hintWindow(), nullptr);
    const std::vector<std::string> events = harness().takeEvents();
    EXPECT_TRUE(sawEvent(events, "menu 134 unchecked"));
    EXPECT_TRUE(sawEvent(events, "menu 135 grayed"));
    EXPECT_TRUE(sawEvent(events, "hintwindow close"));
    EXPECT_FALSE(settings().hintWindowShown);
    EXPECT_FALSE(window().hintDumpLine().has_value());
}

TEST_F(HintWindowOnTable, FreshDealMarksTheSecondRankOfEveryRow) {
    start();
    showHints();
    // Each foundation starts with one card, so every marker is 2. Highlight 0 means no row is red.
    EXPECT_EQ(window().hintDumpLine(), "hint markers 2 2 2 2 highlight 0");
    const platform::Bitmap picture = harness().clientPicture(*hint());
    // The second cell of every row, "2", "4", "6" and "8", black on white.
    for (int row = 1; row <= 4; ++row) {
        // Cell 3 holds the second rank, because the first rank and its space take cells 1 and 2.
        EXPECT_TRUE(onlyBlackOnWhite(picture, cellRect(row, 3, 1))) << "row " << row;
        EXPECT_TRUE(hasInk(picture, cellRect(row, 3, 1), platform::colors::Black)) << "row " << row;
    }
}

TEST_F(HintWindowOnTable, MarkersFollowEveryMoveTheDealAndUndo) {
    // The 2 of hearts to foundation 1, the 6 of hearts to foundation 3.
    start(stockTurning({15, 19}));
    showHints();
    turnOntoFoundation(1);
    EXPECT_EQ(window().hintDumpLine(), "hint markers 3 2 2 2 highlight 0");
    turnOntoFoundation(3);
    EXPECT_EQ(window().hintDumpLine(), "hint markers 3 2 3 2 highlight 0");
    // The move to the foundation and the turn before it.
    harness().command(command::Undo);
    harness().command(command::Undo);
    // Only foundation 3's marker falls back; foundation 1 keeps its card.
    EXPECT_EQ(window().hintDumpLine(), "hint markers 3 2 2 2 highlight 0");
    turnOntoFoundation(3);
    // A new deal puts every marker back to 2, even though foundation 3 had just gained a card.
    harness().command(command::NewGame);
    EXPECT_EQ(window().hintDumpLine(), "hint markers 2 2 2 2 highlight 0");
}

TEST_F(HintWindowOnTable, MoveThatLeavesTheFoundationsAloneDoesNotRepaintIt) {
    start(stockTurning({30}));
    showHints();
    // Draining what has been presented so far means the later check sees only repaints caused by
    // the move.
    harness().backend().takePresented(hint()->handle());
    turnOntoWaste(1);
    // A card turned onto a waste pile changes no marker, so nothing of the hint window is
    // presented again.
    EXPECT_TRUE(harness().backend().takePresented(hint()->handle()).isEmpty());
}

TEST_F(HintWindowOnTable, UnchangedMarkerCausesNoRepaintWhileTheHighlightAlwaysDoes) {
    start();
    showHints();
    ASSERT_TRUE(hint()->updateRect().isEmpty());
    // Setting marker 1 to the value it already has leaves the update region empty.
    hint()->setMarker(1, 2);
    EXPECT_TRUE(hint()->updateRect().isEmpty());
    hint()->setHighlight(0);
    // A highlight set to its current value of 0 still invalidates the whole client area.
    EXPECT_EQ(hint()->updateRect(), hint()->clientRect());
}

TEST_F(HintWindowOnTable, FullFoundationsRowHasNoMarkAndNoWhiteCell) {
    start(stockTurning(heartsTwoToKing()));
    showHints();
    fillFoundationOne();
    // Twelve hearts on top of the starting card make 13, and the marker becomes 14, one past the
    // last rank, so the row has no marked cell.
    EXPECT_EQ(window().hintDumpLine(), "hint markers 14 2 2 2 highlight 0");
    const platform::Bitmap picture = harness().clientPicture(*hint());
    // With no marked cell, no white is drawn anywhere in row 1, and only its light grey background
    // shows.
    EXPECT_FALSE(hasInk(picture, rowRect(1), platform::colors::White));
    EXPECT_TRUE(hasInk(picture, rowRect(1), platform::rgb(192, 192, 192)));
    // The row below still shows its marked cell.
    EXPECT_TRUE(hasInk(picture, rowRect(2), platform::colors::White));
}

TEST_F(HintWindowOnTable, MarkedTenIsDrawnBlackOnWhiteWithBothCharacters) {
    // The 4, 6 and 8 of hearts onto foundation 2, which then needs its "10", cell 5.
    start(stockTurning({17, 19, 21}));
    showHints();
    turnOntoFoundation(2);
    turnOntoFoundation(2);
    turnOntoFoundation(2);
    // Foundation 2 counts by 2 and holds four cards after the 4, 6 and 8, so its marker 5 points
    // at "10".
    ASSERT_EQ(window().hintDumpLine(), "hint markers 2 5 2 2 highlight 0");
    const platform::Bitmap picture = harness().clientPicture(*hint());
    // "2 4 6 8" takes 7 cells; "1" and "0" are cells 8 and 9.
    EXPECT_TRUE(onlyBlackOnWhite(picture, cellRect(2, 8, 2)));
    EXPECT_TRUE(hasInk(picture, cellRect(2, 8, 1), platform::colors::Black));
    EXPECT_TRUE(hasInk(picture, cellRect(2, 9, 1), platform::colors::Black));
    // The space after it keeps the row's dark grey.
    EXPECT_TRUE(hasInk(picture, cellRect(2, 10, 1), platform::rgb(128, 128, 128)));
    EXPECT_FALSE(hasInk(picture, cellRect(2, 10, 1), platform::colors::Black));
}

TEST_F(HintWindowOnTable, RowsKeepTheirColoursOddLightEvenDark) {
    start();
    showHints();
    const platform::Bitmap picture = harness().clientPicture(*hint());
    for (int row = 1; row <= 4; ++row) {
        // Worked example: row 2 gives 2 % 2 == 0, so it has a dark grey background with white
        // text. Row 3 has light grey with black text.
        const platform::Color background =
            row % 2 == 0 ? platform::rgb(128, 128, 128) : platform::rgb(192, 192, 192);
        const platform::Color text =
            row % 2 == 0 ? platform::colors::White : platform::colors::Black;
        // The cell's top-left pixel is read as background, while hasInk looks for the text colour
        // anywhere in the cell.
        EXPECT_EQ(picture.pixel(cellRect(row, 1, 1).left, cellRect(row, 1, 1).top), background)
            << "row " << row;
        EXPECT_TRUE(hasInk(picture, cellRect(row, 1, 1), text)) << "row " << row;
    }
}

TEST_F(HintWindowOnTable, FollowsTheTableWindowWhenItMovesAndWhenItIsRestored) {
    start();
    showHints();
    const platform::Point offset = hintOffset();
    const platform::Rect table = window().windowRect();
    harness().moveWindowTo({table.left + 37, table.top + 11});
    // The table moved by 37 and 11 pixels, yet the hint window keeps the same offset from the
    // table's client origin.
    EXPECT_EQ(hintOffset(), offset);
    // The hint window's screen left is the stored offset plus the table's client origin on screen.
    EXPECT_EQ(hint()->windowRect().left, offset.x + window().clientToScreen({0, 0}).x);
    EXPECT_TRUE(sawEventStarting(harness().takeEvents(), "hintwindow move "));
    harness().minimize();
    harness().restore();
    // The offset also survives a minimise followed by a restore.
    EXPECT_EQ(hintOffset(), offset);
}

TEST_F(HintWindowOnTable, GoesAwayWithTheMinimisedTableAndComesBackWithIt) {
    start();
    showHints();
    const auto desktopState = [&] {
        return harness().backend().nativeWindow(hint()->handle())->state;
    };
    ASSERT_EQ(desktopState(), platform::ShowState::Normal);
    harness().minimize();
    EXPECT_EQ(desktopState(), platform::ShowState::Minimized);
    // Minimising changes only the native show state of the hint window; the window itself is
    // neither destroyed nor forgotten.
    EXPECT_NE(hint(), nullptr) << "the hint window itself stays open";
    harness().restore();
    EXPECT_EQ(desktopState(), platform::ShowState::Normal);
}

TEST_F(HintWindowOnTable, DraggedPlaceIsRememberedAcrossARestart) {
    start();
    showHints();
    dragHintTo({30, 250});
    // The dragged place is stored as table client coordinates, not screen coordinates.
    EXPECT_EQ(settings().hintWindowX, 30);
    EXPECT_EQ(settings().hintWindowY, 250);
    EXPECT_TRUE(sawEvent(harness().takeEvents(), "hintwindow move 30 250"));
    exitProgram();

    start();
    // The window reopens on start because hintWindowShown was saved as true.
    ASSERT_NE(hint(), nullptr);
    EXPECT_TRUE(menu().isChecked(command::ShowHintWindow));
    EXPECT_EQ(hintOffset(), (platform::Point{30, 250}));
    // The restarted game is a fresh deal, so the markers are back at 2.
    EXPECT_EQ(window().hintDumpLine(), "hint markers 2 2 2 2 highlight 0");
}

// The hint window moves on its own messages: its place reaches the file as soon as the table
// hears of anything, without waiting for the program to end.
TEST_F(HintWindowOnTable, DraggedPlaceIsInTheRecordsFileOnceTheTableHearsOfAnything) {
    start();
    showHints();
    dragHintTo({30, 250});
    // A message that changes nothing: a tick of no timer of the table's.
    static_cast<platform::Window&>(window()).handleMessage({platform::WM_TIMER, 99, 0});
    // The file is read straight from the program directory while the program still runs, so the
    // place must already have been written.
    const Settings saved = loadRecordsFile((programDirectory() / "MEROPAT.DAT").string()).settings;
    EXPECT_EQ(saved.hintWindowX, 30);
    EXPECT_EQ(saved.hintWindowY, 250);
}

TEST_F(HintWindowOnTable, PlaceOnTheLeftEdgeIsKeptWhileOpenAndReplacedOnTheNextOpening) {
    start();
    showHints();
    // A dragged x of 0 is held in the client coordinates of the table.
    dragHintTo({0, 250});
    const platform::Rect table = window().windowRect();
    harness().moveWindowTo({table.left + 20, table.top});
    EXPECT_EQ(hintOffset(), (platform::Point{0, 250}));
    // Two Show commands close the window and open it again.
    showHints();
    showHints();
    // On reopening, an x of 0 is replaced by the default x; only x is checked here.
    EXPECT_EQ(hintOffset().x, window().layout().foundationGeometry.x + 4 * ColumnStep);
}

TEST_F(HintWindowOnTable, RestorePutsItBackInItsDefaultPlace) {
    start();
    showHints();
    const platform::Point defaultPlace = hintOffset();
    dragHintTo({30, 250});
    // Restore moves the open window back to its default place and writes that place into the
    // settings.
    harness().command(command::RestoreHintWindow);
    EXPECT_EQ(hintOffset(), defaultPlace);
    EXPECT_EQ(settings().hintWindowX, defaultPlace.x);
    EXPECT_EQ(settings().hintWindowY, defaultPlace.y);
}

TEST_F(HintWindowOnTable, RestoreWithTheWindowClosedDoesNothingAndStaysEnabledUntilHidden) {
    start();
    // Restore is enabled even while the window is closed.
    EXPECT_TRUE(menu().isEnabled(command::RestoreHintWindow));
    settings().hintWindowX = 30;
    settings().hintWindowY = 250;
    harness().command(command::RestoreHintWindow);
    EXPECT_EQ(hint(), nullptr);
    EXPECT_EQ(settings().hintWindowX, 30);
    EXPECT_EQ(settings().hintWindowY, 250);
    // With the window closed, Restore changes neither the stored place nor the event log.
    EXPECT_TRUE(harness().takeEvents().empty());
}

// The routes by which the platform, not the program, closes the hint window.
enum class PlatformClose { KeyboardWithFocus, DesktopCloseButton };

// Runs the same checks once for each route in PlatformClose.
class HintWindowClosedByThePlatform : public HintFixture,
                                      public ::testing::WithParamInterface<PlatformClose> {};

TEST_P(HintWindowClosedByThePlatform, IsForgottenAndShowIsUnchecked) {
    start(stockTurning({15}));
    showHints();
    harness().takeEvents();
    if (GetParam() == PlatformClose::KeyboardWithFocus) {
        hint()->setFocus();
        // Alt+F4 goes to the focused hint window, so the table must stay open afterwards.
        ASSERT_TRUE(harness().key("Alt+F4"));
    } else {
        // A close request injected for the hint window's handle acts like its desktop close
        // button.
        platform::InputEvent close;
        close.type = platform::InputType::CloseRequest;
        close.window = hint()->handle();
        harness().backend().inject(close);
        harness().settle();
    }
    EXPECT_EQ(harness().hintWindow(), nullptr);
    EXPECT_FALSE(harness().mainWindowClosed());
    const std::vector<std::string> events = harness().takeEvents();
    EXPECT_TRUE(sawEvent(events, "hintwindow close"));
    EXPECT_TRUE(sawEvent(events, "menu 134 unchecked"));
    EXPECT_FALSE(settings().hintWindowShown);
    EXPECT_FALSE(window().hintDumpLine().has_value());

    // Everything that used the window goes on without it.
    turnOntoFoundation(1);
    // Turning a card and moving the table must both work now that no hint window exists.
    harness().moveWindowTo({window().windowRect().left + 5, window().windowRect().top});
    // Without the window the right button explains the foundation again.
    harness().answer("OK");
    harness().rightPress(foundationPoint(2));
    harness().rightRelease(foundationPoint(2));
    EXPECT_TRUE(sawEvent(harness().takeEvents(), "dialog HINT \"Untitled Dialog\""));
    EXPECT_EQ(hint(), nullptr);

    // And Show opens a new one.
    showHints();
    ASSERT_NE(hint(), nullptr);
    // The card placed while the window was closed shows in the new window as marker 3.
    EXPECT_EQ(window().hintDumpLine(), "hint markers 3 2 2 2 highlight 0");
}

INSTANTIATE_TEST_SUITE_P(Routes, HintWindowClosedByThePlatform,
                         ::testing::Values(PlatformClose::KeyboardWithFocus,
                                           PlatformClose::DesktopCloseButton));

} // namespace
} // namespace mero::testing_support
