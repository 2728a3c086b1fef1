// Rectangle arithmetic with the right and bottom edges outside.
#include "platform/drawing/Geometry.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The expected rectangle is compared even when there is no intersection, so an empty result must
// equal a default-constructed Rect.
struct IntersectCase {
    const char* name;
    Rect a;
    Rect b;
    bool intersects;
    Rect expected;
};

class IntersectRectTest : public testing::TestWithParam<IntersectCase> {};

TEST_P(IntersectRectTest, GivesCommonPartOrEmpty) {
    const auto& c = GetParam();
    // out starts as a non-empty rectangle, which proves that intersectRect overwrites it even when
    // the rectangles do not meet.
    Rect out{7, 7, 9, 9};
    EXPECT_EQ(intersectRect(out, c.a, c.b), c.intersects);
    EXPECT_EQ(out, c.expected);
    Rect swapped;
    // Swapping the operands must give the same answer and the same rectangle.
    EXPECT_EQ(intersectRect(swapped, c.b, c.a), c.intersects);
    EXPECT_EQ(swapped, c.expected);
}

// Because right and bottom lie outside, {0,0,10,10} and {10,0,20,10} share no pixel. In contrast,
// {9,9,20,20} overlaps it in the single pixel {9,9,10,10}. In WithEmpty, b has left equal to
// right, so b is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntersectRectTest,
    testing::Values(
        IntersectCase{"Overlap", {0, 0, 10, 10}, {5, 5, 15, 15}, true, {5, 5, 10, 10}},
        IntersectCase{"TouchingRightEdge", {0, 0, 10, 10}, {10, 0, 20, 10}, false, {}},
        IntersectCase{"TouchingBottomEdge", {0, 0, 10, 10}, {0, 10, 10, 20}, false, {}},
        IntersectCase{"TouchingCorner", {0, 0, 10, 10}, {10, 10, 20, 20}, false, {}},
        IntersectCase{"OnePixelOverlap", {0, 0, 10, 10}, {9, 9, 20, 20}, true, {9, 9, 10, 10}},
        IntersectCase{"Inside", {0, 0, 100, 100}, {20, 30, 40, 50}, true, {20, 30, 40, 50}},
        IntersectCase{"Apart", {0, 0, 5, 5}, {50, 50, 60, 60}, false, {}},
        IntersectCase{"WithEmpty", {0, 0, 10, 10}, {3, 3, 3, 8}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectTest, ContainsExcludesRightAndBottomEdges) {
    // The card covers x 10 to 71 and y 20 to 107. Points at x 72 or y 108 lie on the excluded
    // edges.
    const Rect card{10, 20, 72, 108};
    EXPECT_TRUE(card.contains({10, 20}));
    EXPECT_TRUE(card.contains({71, 107}));
    EXPECT_FALSE(card.contains({72, 50}));
    EXPECT_FALSE(card.contains({30, 108}));
    EXPECT_FALSE(card.contains({9, 50}));
}

TEST(RectTest, UnionIgnoresEmptyRectangles) {
    EXPECT_EQ(unionRect({}, {5, 5, 10, 10}), (Rect{5, 5, 10, 10}));
    // {100,100,100,200} has zero width, so it leaves the union unchanged even though it lies far
    // away.
    EXPECT_EQ(unionRect({5, 5, 10, 10}, {100, 100, 100, 200}), (Rect{5, 5, 10, 10}));
    // The union takes the smaller left and top and the larger right and bottom: left -3 and top 5,
    // right 10 and bottom 30.
    EXPECT_EQ(unionRect({5, 5, 10, 10}, {-3, 8, 2, 30}), (Rect{-3, 5, 10, 30}));
}

TEST(RectTest, InflateByNegativeAmountsShrinksEverySide) {
    Rect client{0, 0, 100, 50};
    // Inflating by -2 moves every side inward by 2, so 100 by 50 becomes 96 by 46 at (2, 2). The
    // offset then moves the rectangle without resizing it.
    inflateRect(client, -2, -2);
    EXPECT_EQ(client, (Rect{2, 2, 98, 48}));
    offsetRect(client, -2, 10);
    EXPECT_EQ(client, (Rect{0, 12, 96, 58}));
}

} // namespace
} // namespace platform
