// A top-level window's content composed area by area, as the desktop backend draws it straight
// into its screen memory, and the areas an overlay change asks to show again.
#include "platform/windows/TopLevelSurface.h"

#include <gtest/gtest.h>
#include <vector>

namespace platform {
namespace {

constexpr Color Red = 0x0000FF;
constexpr Color Blue = 0xFF0000;
constexpr Color Grey = 0xC0C0C0;
constexpr Color Unset = 0x010203;

// Records the pieces and paints them into a bitmap of the content's size.
class RecordingTarget : public ContentTarget {
public:
    explicit RecordingTarget(Size size) : picture(size.cx, size.cy, Unset) {}
    void copy(const Bitmap& source, const Rect& from, Point at) override {
        pieces.push_back({at.x, at.y, at.x + from.width(), at.y + from.height()});
        for (int y = 0; y < from.height(); ++y) {
            for (int x = 0; x < from.width(); ++x) {
                picture.setPixel(at.x + x, at.y + y, source.pixel(from.left + x, from.top + y));
            }
        }
    }
    Bitmap picture;
    std::vector<Rect> pieces;
};

// A 10 x 8 client under a 2-pixel menu strip; a 3 x 3 popup overlay at content (4, 1).
class ComposeAreaTest : public testing::Test {
protected:
    ComposeAreaTest() : surface({10, 8}, 2) {
        surface.strip() = Bitmap(10, 2, Grey);
        surface.client() = Bitmap(10, 8, Red);
        surface.setOverlay(1, Bitmap(3, 3, Blue), {4, 1});
    }
    TopLevelSurface surface;
};

TEST_F(ComposeAreaTest, OnlyTheAreaIsDrawnWithTheOverlayOverStripAndClient) {
    RecordingTarget target(surface.contentSize());
    surface.composeArea(target, {3, 1, 6, 5});
    for (const Rect& piece : target.pieces) {
        Rect inside;
        EXPECT_TRUE(intersectRect(inside, piece, Rect{3, 1, 6, 5}) && inside == piece)
            << "a piece reaches outside the area";
    }
    EXPECT_EQ(target.picture.pixel(3, 1), Grey);  // strip, beside the popup
    EXPECT_EQ(target.picture.pixel(3, 2), Red);   // client, beside the popup
    EXPECT_EQ(target.picture.pixel(4, 1), Blue);  // popup over the strip
    EXPECT_EQ(target.picture.pixel(5, 3), Blue);  // popup over the client
    EXPECT_EQ(target.picture.pixel(5, 4), Red);   // client below the popup
    EXPECT_EQ(target.picture.pixel(2, 2), Unset); // outside the area
    EXPECT_EQ(target.picture.pixel(6, 2), Unset);
}

TEST_F(ComposeAreaTest, WholeCompositionMatchesTheAreaByAreaOne) {
    Bitmap whole(10, 10, Unset);
    surface.compose(whole);
    RecordingTarget target(surface.contentSize());
    surface.composeArea(target, {0, 0, 10, 10});
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(whole.pixel(x, y), target.picture.pixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(ComposeAreaTest, OverlayChangeNamesTheOldAndTheNewPlace) {
    const auto moved = surface.setOverlay(1, Bitmap(2, 2, Blue), {0, 6});
    EXPECT_EQ(moved.before, (Rect{4, 1, 7, 4}));
    EXPECT_EQ(moved.after, (Rect{0, 6, 2, 8}));
    const auto closed = surface.setOverlay(1, Bitmap(), {});
    EXPECT_EQ(closed.before, (Rect{0, 6, 2, 8}));
    EXPECT_TRUE(closed.after.isEmpty());
    const auto opened = surface.setOverlay(2, Bitmap(1, 1, Blue), {9, 9});
    EXPECT_TRUE(opened.before.isEmpty());
    EXPECT_EQ(opened.after, (Rect{9, 9, 10, 10}));
}

} // namespace
} // namespace platform
