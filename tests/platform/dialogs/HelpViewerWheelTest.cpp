// The mouse wheel in the help viewer: three lines a notch, kept within the page, painted as the
// keys paint it, and ignored while a modal window holds the viewer's owner.
#include "HelpViewerHarness.h"
#include "platform/windows/MessageBox.h"

#include <string>

namespace platform::testing {
namespace {

// One wheel notch is expected to scroll three lines.
constexpr int ThreeLines = 3 * HelpLineHeight;

class HelpViewerWheelTest : public HelpViewerHarness {
protected:
    // The centre of the text area, so the wheel lands over the page and not over the button bar or
    // the scroll bar.
    static Point overTheText(const HelpViewer& viewer) {
        const Rect area = viewer.textArea();
        return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    }
};

// A scroll position counted from the top of the page or back from its last position.
enum class From { Top, Bottom };

// One wheel case: where scrolling starts, how many notches turn, and where it must end.
struct WheelCase {
    const char* name;
    From startFrom;
    int startOffset;
    int notches; // positive away from the user: up
    From endFrom;
    int endOffset;
};

class HelpViewerWheel : public HelpViewerWheelTest,
                        public ::testing::WithParamInterface<WheelCase> {
protected:
    // Worked example: From::Bottom with offset 10 is maximumScroll() - 10. One notch down would
    // pass the end by ThreeLines - 10, so the case expects the position clamped to
    // maximumScroll().
    static int position(const HelpViewer& viewer, From from, int offset) {
        return from == From::Top ? offset : viewer.maximumScroll() - offset;
    }
};

TEST_P(HelpViewerWheel, ScrollsThreeLinesANotchWithinThePage) {
    const WheelCase& wheel = GetParam();
    HelpViewer& viewer = openViewer();
    // The page must scroll well past a few notches, so that only the cases meant to hit an end are
    // clamped.
    ASSERT_GT(viewer.maximumScroll(), 4 * ThreeLines);
    viewer.scrollTo(position(viewer, wheel.startFrom, wheel.startOffset));
    harness.settle();

    harness.wheelAt(viewer, overTheText(viewer), wheel.notches);

    EXPECT_EQ(viewer.scrollPosition(), position(viewer, wheel.endFrom, wheel.endOffset));
}

INSTANTIATE_TEST_SUITE_P(
    Table, HelpViewerWheel,
    ::testing::Values(
        WheelCase{"DownFromTheTop", From::Top, 0, -1, From::Top, ThreeLines},
        WheelCase{"TwoNotchesDown", From::Top, 0, -2, From::Top, 2 * ThreeLines},
        WheelCase{"UpFromTheMiddle", From::Top, 100, 1, From::Top, 100 - ThreeLines},
        WheelCase{"UpAtTheTopStaysPut", From::Top, 0, 1, From::Top, 0},
        WheelCase{"UpNearTheTopStopsAtTheTop", From::Top, ThreeLines - 5, 1, From::Top, 0},
        WheelCase{"DownNearTheBottomStopsAtTheBottom", From::Bottom, 10, -1, From::Bottom, 0},
        WheelCase{"DownAtTheBottomStaysPut", From::Bottom, 0, -1, From::Bottom, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpViewerWheelTest, NotchDownPaintsTextAndThumbAsThreeDownKeysDo) {
    HelpViewer& viewer = openViewer();
    harness.wheelAt(viewer, overTheText(viewer), -1);
    const Bitmap wheeled = harness.clientPicture(viewer);

    harness.key("Home");
    for (int line = 0; line < 3; ++line) {
        harness.key("Down");
    }
    ASSERT_EQ(viewer.scrollPosition(), ThreeLines);
    // After Home and three Downs, the position matches one notch, and the whole client picture,
    // text and thumb, must match the one left by the wheel.
    EXPECT_TRUE(harness.clientPicture(viewer) == wheeled);
}

TEST_F(HelpViewerWheelTest, WheelDoesNothingWhileAModalWindowHoldsTheOwner) {
    HelpViewer& viewer = openViewer();
    int positionInsideTheBox = -1;
    // The callback runs while the message box's modal loop holds the main window, which owns the
    // viewer, so the notch given then must not move the page.
    whenModalWaits([&](Window&) {
        harness.wheelAt(viewer, overTheText(viewer), -1);
        positionInsideTheBox = viewer.scrollPosition();
    });
    messageBox(&main(), "That card does not go there.", "Invalid move", MB_OK);
    EXPECT_EQ(positionInsideTheBox, 0);

    harness.wheelAt(viewer, overTheText(viewer), -1);
    EXPECT_EQ(viewer.scrollPosition(), ThreeLines) << "the box is gone: the wheel works again";
}

} // namespace
} // namespace platform::testing
