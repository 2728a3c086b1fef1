// The line generator that the fly-back replays.
#include "platform/drawing/LineDda.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace platform {
namespace {

struct LineCase {
    const char* name;
    Point from;
    Point to;
};

class LineDdaTest : public testing::TestWithParam<LineCase> {};

// There is one point per pixel along the longer axis. For example, Horizontal from (3, 5) to (10,
// 5) gives 7 points, from (3, 5) to (9, 5).
TEST_P(LineDdaTest, OnePointPerPixelOfLongerAxisStartIncludedEndExcluded) {
    const auto& c = GetParam();
    const auto points = lineDdaPoints(c.from.x, c.from.y, c.to.x, c.to.y);
    const int longer = std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y));
    ASSERT_EQ(static_cast<int>(points.size()), longer);
    // A zero-length line yields no points, so there is nothing more to check.
    if (points.empty())
        return;
    EXPECT_EQ(points.front(), c.from);
    // The end point itself must never be produced.
    EXPECT_EQ(std::count(points.begin(), points.end(), c.to), 0);
    // Neighbouring points are at most one pixel apart in each direction, and the last one is
    // next to the end point.
    for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_LE(std::abs(points[i].x - points[i - 1].x), 1);
        EXPECT_LE(std::abs(points[i].y - points[i - 1].y), 1);
    }
    // The last point must touch the end point, so a line drawn from that end continues without a
    // gap.
    EXPECT_LE(std::abs(points.back().x - c.to.x), 1);
    EXPECT_LE(std::abs(points.back().y - c.to.y), 1);
}

// The cases run in different directions, shallow and steep, plus the degenerate zero-length line
// and a single step.
INSTANTIATE_TEST_SUITE_P(Lines, LineDdaTest,
                         testing::Values(LineCase{"Horizontal", {3, 5}, {10, 5}},
                                         LineCase{"VerticalUp", {4, 40}, {4, 2}},
                                         LineCase{"ShallowLeft", {300, 260}, {67, 161}},
                                         LineCase{"SteepRight", {10, 10}, {17, 90}},
                                         LineCase{"Diagonal", {0, 0}, {-12, 12}},
                                         LineCase{"ZeroLength", {8, 8}, {8, 8}},
                                         LineCase{"OneStep", {8, 8}, {9, 9}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineDdaPointsTest, MinorAxisStepsAtEvenlySpacedPoints) {
    // For a 4 by 2 line, x advances at every point while y advances only at points 1 and 3, half
    // as often.
    const std::vector<Point> expected{{0, 0}, {1, 1}, {2, 1}, {3, 2}};
    EXPECT_EQ(lineDdaPoints(0, 0, 4, 2), expected);
}

} // namespace
} // namespace platform
