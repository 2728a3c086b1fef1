// The pixel surface: its copies are independent and its bounds are enforced loudly.
#include "platform/drawing/Bitmap.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(BitmapTest, CloneIsIndependentAndMoveLeavesTheSourceEmpty) {
    Bitmap original(3, 2, colors::White);
    Bitmap copy = original.clone();
    copy.setPixel(1, 1, colors::Red);
    EXPECT_EQ(original.pixel(1, 1), colors::White);
    Bitmap moved = std::move(copy);
    EXPECT_EQ(moved.pixel(1, 1), colors::Red);
    EXPECT_TRUE(copy.isEmpty()); // NOLINT(bugprone-use-after-move): the state is specified
    EXPECT_EQ(copy.width(), 0);
}

TEST(BitmapTest, NegativeSizeMakesAnEmptyBitmap) {
    const Bitmap bitmap(-4, 10);
    EXPECT_TRUE(bitmap.isEmpty());
    EXPECT_EQ(bitmap.size(), (Size{0, 0}));
}

TEST(BitmapDeathTest, PixelOutsideTheBitmapAbortsNamingThePosition) {
    Bitmap bitmap(4, 3);
    EXPECT_DEATH(bitmap.pixel(4, 0), "pixel \\(4, 0\\) outside a 4 x 3 bitmap");
    EXPECT_DEATH(bitmap.setPixel(0, -1, colors::Red), "pixel \\(0, -1\\)");
}

} // namespace
} // namespace platform
