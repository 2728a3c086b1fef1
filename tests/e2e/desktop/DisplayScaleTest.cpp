// The window scale chosen for a display, and positions mapped between desktop and table.
#include "platform/desktop/DisplayScale.h"

#include <gtest/gtest.h>

namespace platform::desktop {
namespace {

// One display size and the scale `chooseScale` is expected to return for it.
struct ScaleCase {
    Size display;
    int expected;
};

class ChooseScale : public testing::TestWithParam<ScaleCase> {};

// The cases trace the rule: 1920x1080 gives 2, 2560x1440 gives 3 and 3840x2160 gives 4. A
// 5120x1080 display gets the same 2 as 1920x1080, so extra width does not raise the scale. A
// zero-sized display still gets 1, so the result never drops below 1.
TEST_P(ChooseScale, GivesTheLargestScaleThatLeavesRoomAroundTheTable) {
    EXPECT_EQ(chooseScale(GetParam().display), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Displays, ChooseScale,
                         testing::Values(ScaleCase{{0, 0}, 1}, ScaleCase{{640, 480}, 1},
                                         ScaleCase{{1024, 768}, 1}, ScaleCase{{1366, 768}, 1},
                                         ScaleCase{{1440, 900}, 1}, ScaleCase{{1920, 1080}, 2},
                                         ScaleCase{{2560, 1440}, 3}, ScaleCase{{3840, 2160}, 4},
                                         // a very wide but short display is limited by height
                                         ScaleCase{{5120, 1080}, 2}));

// An override counts only if the whole text is a digit from 1 to 8. Empty text, zero, values past
// eight, signs, suffixes, fractions, words and a null pointer all give nullopt.
TEST(ScaleOverride, AcceptsOnlyWholeScalesFromOneToEight) {
    EXPECT_EQ(parseScaleOverride("2"), 2);
    EXPECT_EQ(parseScaleOverride("8"), 8);
    for (const char* bad : {"", "0", "9", "-1", "2x", "1.5", "two"}) {
        EXPECT_EQ(parseScaleOverride(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(parseScaleOverride(nullptr), std::nullopt);
}

// `requested` is the raw override text. Null and empty text behave alike and give the automatic
// choice with no notice.
struct WindowScaleCase {
    const char* requested;
    Size workArea;
    int expected;
    // A non-empty start must open the notice, and the notice must also contain the chosen scale
    // followed by a full stop, such as "2.".
    const char* noticeStart; // "" for no notice
};

class ChooseWindowScale : public testing::TestWithParam<WindowScaleCase> {};

TEST_P(ChooseWindowScale, FollowsAUsableRequestThatFitsAndSaysWhyOtherwise) {
    const ScaleChoice choice = chooseWindowScale(GetParam().requested, GetParam().workArea);
    EXPECT_EQ(choice.scale, GetParam().expected);
    const std::string start = GetParam().noticeStart;
    if (start.empty()) {
        EXPECT_EQ(choice.notice, "");
    } else {
        EXPECT_EQ(choice.notice.substr(0, start.size()), start) << choice.notice;
        // The scale plus a full stop is searched for so that the notice is shown to name the scale
        // actually used.
        EXPECT_NE(choice.notice.find(std::to_string(GetParam().expected) + "."), std::string::npos)
            << choice.notice;
    }
    // Whatever was asked, the window with its frame fits the work area (where any scale can).
    if (GetParam().workArea.cx >= ReferenceContentSize.cx + DesktopFrameAllowance.cx &&
        GetParam().workArea.cy >= ReferenceContentSize.cy + DesktopFrameAllowance.cy) {
        // This check runs only when the work area can hold scale 1 plus the frame allowance. The
        // 400x300 case skips it yet still gets scale 1.
        EXPECT_LE(choice.scale * ReferenceContentSize.cx + DesktopFrameAllowance.cx,
                  GetParam().workArea.cx);
        EXPECT_LE(choice.scale * ReferenceContentSize.cy + DesktopFrameAllowance.cy,
                  GetParam().workArea.cy);
    }
}

// An unusable text falls back to the automatic scale and says so. A usable request that is too
// large is lowered to the largest scale that fits: "8" on 3840x2130 gives 5, not the automatic
// scale.
INSTANTIATE_TEST_SUITE_P(
    Requests, ChooseWindowScale,
    testing::Values(WindowScaleCase{nullptr, {1920, 1050}, 2, ""},
                    WindowScaleCase{"", {1920, 1050}, 2, ""},
                    WindowScaleCase{"1", {1920, 1050}, 1, ""},
                    WindowScaleCase{"2", {1920, 1050}, 2, ""},
                    WindowScaleCase{"3", {1920, 1050}, 2, "MERO_SCALE=3 would make the window"},
                    WindowScaleCase{"8", {1920, 1050}, 2, "MERO_SCALE=8 would make the window"},
                    WindowScaleCase{"8", {3840, 2130}, 5, "MERO_SCALE=8 would make the window"},
                    WindowScaleCase{"9", {1920, 1050}, 2, "MERO_SCALE=\"9\" is not a whole"},
                    WindowScaleCase{"abc", {1920, 1050}, 2, "MERO_SCALE=\"abc\" is not a whole"},
                    WindowScaleCase{"abc", {1024, 740}, 1, "MERO_SCALE=\"abc\" is not a whole"},
                    WindowScaleCase{nullptr, {2560, 1400}, 2, ""},
                    // a display smaller than the table still gets a window
                    WindowScaleCase{"2", {400, 300}, 1, "MERO_SCALE=2 would make the window"}));

TEST(ScreenMapping, CapturedPositionsLeftOfTheWindowRoundTowardMinusInfinity) {
    // With origin (0, 0) and scale 2, window positions are divided by 2, rounding down. So -1
    // gives -1, -3 gives -2 and 5 gives 2.
    const ScreenMapping mapping{{0, 0}, 2};
    // Pixel -1 lies in table pixel -1, not 0: a drag just past the edge must not snap back.
    EXPECT_EQ(mapping.windowToContent({-1, -2}), (Point{-1, -1}));
    EXPECT_EQ(mapping.windowToContent({-3, 0}), (Point{-2, 0}));
    EXPECT_EQ(mapping.windowToContent({5, 4}), (Point{2, 2}));
}

TEST(ScreenMapping, LayerScreenSitsAtTheDisplayOriginEnlargedByTheScale) {
    // Scale 3 at origin (1920, 0). `toDesktop` multiplies by 3 and adds the origin: x 10 gives 30
    // + 1920 = 1950, and y 20 gives 60. `toLayer` reverses this, so y 61 rounds down to 20. A size
    // takes only the division, with no origin: 3840 gives 1280.
    const ScreenMapping mapping{{1920, 0}, 3};
    EXPECT_EQ(mapping.toDesktop(Point{10, 20}), (Point{1950, 60}));
    EXPECT_EQ(mapping.toLayer(Point{1950, 61}), (Point{10, 20}));
    EXPECT_EQ(mapping.toLayer(Size{3840, 2160}), (Size{1280, 720}));
}

} // namespace
} // namespace platform::desktop
