// The window scale chosen for a display, and positions mapped between desktop and table.
#include "platform/sdl/DisplayScale.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

struct ScaleCase {
    Size display;
    int expected;
};

class ChooseScale : public testing::TestWithParam<ScaleCase> {};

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

TEST(ScaleOverride, AcceptsOnlyWholeScalesFromOneToEight) {
    EXPECT_EQ(parseScaleOverride("2"), 2);
    EXPECT_EQ(parseScaleOverride("8"), 8);
    for (const char* bad : {"", "0", "9", "-1", "2x", "1.5", "two"}) {
        EXPECT_EQ(parseScaleOverride(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(parseScaleOverride(nullptr), std::nullopt);
}

TEST(ScreenMapping, CapturedPositionsLeftOfTheWindowRoundTowardMinusInfinity) {
    const ScreenMapping mapping{{0, 0}, 2};
    // Pixel -1 lies in table pixel -1, not 0: a drag just past the edge must not snap back.
    EXPECT_EQ(mapping.windowToContent({-1, -2}), (Point{-1, -1}));
    EXPECT_EQ(mapping.windowToContent({-3, 0}), (Point{-2, 0}));
    EXPECT_EQ(mapping.windowToContent({5, 4}), (Point{2, 2}));
}

TEST(ScreenMapping, LayerScreenSitsAtTheDisplayOriginEnlargedByTheScale) {
    const ScreenMapping mapping{{1920, 0}, 3};
    EXPECT_EQ(mapping.toDesktop(Point{10, 20}), (Point{1950, 60}));
    EXPECT_EQ(mapping.toLayer(Point{1950, 61}), (Point{10, 20}));
    EXPECT_EQ(mapping.toLayer(Size{3840, 2160}), (Size{1280, 720}));
}

} // namespace
} // namespace platform::sdl
