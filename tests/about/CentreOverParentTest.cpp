// Centring a dialog over its parent: the arithmetic in one direction, and the about box placed
// over the main window.
#include "about/CentreOverParent.h"

#include "AboutHarness.h"
#include "about/AboutDialog.h"

namespace mero {
namespace {

// One axis at a time: the screen, dialog and parent sizes along it, the parent's start, and the
// dialog start expected.
struct CentreCase {
    const char* name;
    int screen;
    int dialog;
    int parent;
    int parentPosition; // may be negative: a parent partly off the screen
    int expected;
    friend void PrintTo(const CentreCase& c, std::ostream* os) { *os << c.name; }
};

class CentredPositionCases : public ::testing::TestWithParam<CentreCase> {};

TEST_P(CentredPositionCases, PlacesTheDialogCentredAndOnTheScreen) {
    const CentreCase& c = GetParam();
    // Every value is passed as std::uint16_t, so a negative parentPosition reaches centredPosition
    // wrapped: -200 arrives as 65336.
    EXPECT_EQ(centredPosition(static_cast<std::uint16_t>(c.screen),
                              static_cast<std::uint16_t>(c.dialog),
                              static_cast<std::uint16_t>(c.parent),
                              static_cast<std::uint16_t>(c.parentPosition)),
              c.expected);
}

// Traced: SmallerThanParent 100 + (400 - 200) / 2 = 200; the odd case 100 + 199 / 2 = 199;
// LargerThanParent 300 - (300 - 100) / 2 = 200. LeftOfScreenByOne gives -1, moved to 0.
// StartingAtFarEdge 540 + 100 = 640 would end at 840, so it is moved back to 640 - 200 = 440.
// ReachingPastFarEdge 350 + 60 = 410 ends at 590 > 480, so it becomes 300. EndingAtFarEdge ends
// exactly at 640 and stays.
INSTANTIATE_TEST_SUITE_P(
    Directions, CentredPositionCases,
    ::testing::Values(
        CentreCase{"SmallerThanParent", 640, 200, 400, 100, 200},
        CentreCase{"SmallerThanParentOddDifferenceRoundsDown", 640, 201, 400, 100, 199},
        CentreCase{"SameSizeAsParent", 640, 400, 400, 100, 100},
        CentreCase{"LargerThanParent", 640, 300, 100, 300, 200},
        CentreCase{"LargerThanParentOddDifferenceRoundsDown", 640, 301, 100, 300, 200},
        CentreCase{"LargerThanScreen", 640, 641, 640, 0, 0},
        CentreCase{"AsLargeAsScreenFits", 480, 480, 480, 0, 0},
        CentreCase{"LeftOfScreenByOne", 640, 102, 100, 0, 0},
        CentreCase{"LeftOfScreenOverParentPartlyOff", 640, 200, 400, -200, 0},
        CentreCase{"StartingBeyondFarEdge", 640, 200, 400, 1000, 0},
        CentreCase{"StartingAtFarEdgeMovedBackFlush", 640, 200, 400, 540, 440},
        CentreCase{"ReachingPastFarEdgeMovedBackFlush", 480, 180, 300, 350, 300},
        CentreCase{"EndingAtFarEdgeStays", 640, 200, 400, 340, 440},
        CentreCase{"AtZeroStays", 640, 400, 400, 0, 0}),
    [](const ::testing::TestParamInfo<CentreCase>& info) { return info.param.name; });

class AboutBoxPlacement : public ::testing::Test {
protected:
    testing::AboutHarness about;

    // The about box's outer rectangle once it is set up, over the main window where it is.
    platform::Rect placedAboutBox() {
        // Filled in by the waiting action, which reads the rectangle and ends the dialog before
        // any step is taken.
        platform::Rect placed;
        about.whenDialogWaits([&](platform::Dialog& dialog) {
            placed = dialog.windowRect();
            dialog.endDialog(platform::IDOK);
        });
        // An AboutDialog is built directly with name, version and year rather than through
        // showAboutBox, so only its placement is exercised.
        AboutDialog dialog(about.main(), "Merovantile Solitaire", "1.12", "1991");
        dialog.exec();
        return placed;
    }
};

TEST_F(AboutBoxPlacement, IsCentredOverTheMainWindow) {
    ASSERT_TRUE(about.started);
    const platform::Rect main = about.main().windowRect();
    const platform::Rect placed = placedAboutBox();
    // The box must be narrower than the main window, so both margins compared below are positive.
    ASSERT_LT(placed.width(), main.width());
    // The left margin is compared with the right margin plus the remainder of the width
    // difference; the next check does the same for the top and bottom.
    EXPECT_EQ(placed.left - main.left,
              main.right - placed.right + (main.width() - placed.width()) % 2);
    EXPECT_EQ(placed.top - main.top,
              main.bottom - placed.bottom + (main.height() - placed.height()) % 2);
}

TEST_F(AboutBoxPlacement, OverAMainWindowMovedPartlyOffTheScreenStaysOnIt) {
    ASSERT_TRUE(about.started);
    // With a 640 x 480 main window moved to (400, 300) on the 640 x 480 screen, the centred box
    // would run past the right and bottom edges, so it must end flush with them.
    about.harness.moveWindowTo({400, 300});
    const platform::Rect placed = placedAboutBox();
    EXPECT_EQ(placed.right, 640);
    EXPECT_EQ(placed.bottom, 480);

    // At (-500, -400) the centred box would start off the screen, so it is moved to the left and
    // top edges.
    about.harness.moveWindowTo({-500, -400});
    const platform::Rect atOrigin = placedAboutBox();
    EXPECT_EQ(atOrigin.left, 0);
    EXPECT_EQ(atOrigin.top, 0);
}

} // namespace
} // namespace mero
