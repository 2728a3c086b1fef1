// A refused card flies back along the sampled line, in steps of posted messages, and leaves
// the table exactly as it was.
#include "drag/DragHarness.h"

#include <algorithm>
#include <cstdlib>

namespace mero {
namespace {

using testing_support::DragHarness;

constexpr Card TwoOfDiamonds = 41;
constexpr Card QueenOfHearts = 25;

struct FlyBackCase {
    const char* name;
    platform::Point offset; // how far the pointer moves from the press
    std::vector<int> steps; // the image's steps home along the longer axis
};

std::ostream& operator<<(std::ostream& out, const FlyBackCase& c) {
    return out << c.name;
}

std::vector<int> longDragSteps() {
    // 2000 points: samples 1 … 24 hold every 62nd point, up to 1487 pixels from the start;
    // sample 25 the last point, 1999 pixels out. The second step covers the 512 between.
    std::vector<int> steps = {1, 512};
    steps.insert(steps.end(), 23, FlyBackSampleLength);
    steps.push_back(FlyBackSampleLength - 1);
    return steps;
}

class FlyBackStepsTest : public DragHarness, public ::testing::WithParamInterface<FlyBackCase> {};

TEST_P(FlyBackStepsTest, RefusedCardReturnsInStepsOfTheSampledLine) {
    // A Queen fits no foundation and is dragged over bare table.
    startDragging({QueenOfHearts}, [this] { turnCard(); });
    const platform::Bitmap before = picture();
    const CardSlot start = topSlot(table().upturned);
    const platform::Point grab = upturnedPoint();
    const platform::Point offset = GetParam().offset;

    press(grab);
    move({grab.x + offset.x, grab.y + offset.y});
    harness().takeEvents();
    release({grab.x + offset.x, grab.y + offset.y});

    const std::vector<platform::Point> places = imagePlaces(harness().takeEvents());
    const bool alongX = std::abs(offset.x) > std::abs(offset.y);
    std::vector<int> steps;
    int from = alongX ? start.x + offset.x : start.y + offset.y;
    for (const platform::Point& place : places) {
        const int to = alongX ? place.x : place.y;
        steps.push_back(std::abs(to - from));
        from = to;
    }
    EXPECT_EQ(steps, GetParam().steps);
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.back(), (platform::Point{start.x, start.y}));
    EXPECT_FALSE(window().drag().dragging);
    EXPECT_FALSE(window().drag().flyingBack);
    EXPECT_EQ(table().selection, NothingSelected);
    EXPECT_EQ(table().upturned.count, 1);
    EXPECT_EQ(difference(picture(), before), "");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FlyBackStepsTest,
    ::testing::Values(FlyBackCase{"Down200", {0, 200}, {1, 14, 62, 62, 61}},
                      FlyBackCase{"DiagonalLongerDown", {-120, 200}, {1, 14, 62, 62, 61}},
                      FlyBackCase{"LeftLongerAcross", {-150, 40}, {1, 26, 62, 61}},
                      FlyBackCase{"OneFullSample", {0, 62}, {1, 61}},
                      FlyBackCase{"OnePointMore", {0, 63}, {1, 1, 61}},
                      FlyBackCase{"OnePixel", {0, 1}, {1}},
                      FlyBackCase{"BeyondTheLastSample", {0, 2000}, longDragSteps()}),
    [](const auto& info) { return std::string(info.param.name); });

struct InPlaceCase {
    const char* name;
    bool fromWaste;
};

std::ostream& operator<<(std::ostream& out, const InPlaceCase& c) {
    return out << c.name;
}

class ReleaseInPlaceTest : public DragHarness, public ::testing::WithParamInterface<InPlaceCase> {};

// A waste card released where it lies is over its own pile's landing place, which refuses it.
TEST_P(ReleaseInPlaceTest, FliesBackAtOnceAndLeavesTheTableAsItWas) {
    startDragging({QueenOfHearts, TwoOfDiamonds}, [this] {
        turnOntoWaste(1);
        turnCard();
    });
    const platform::Bitmap before = picture();
    const platform::Point grab =
        GetParam().fromWaste ? centreOf(topSlot(table().wastePile(1))) : upturnedPoint();

    press(grab);
    asPlatformWindow().onLeftButtonUp(grab);
    EXPECT_TRUE(window().drag().flyingBack);
    harness().settle();

    EXPECT_TRUE(imagePlaces(harness().takeEvents()).empty());
    EXPECT_FALSE(window().drag().dragging);
    EXPECT_FALSE(window().drag().flyingBack);
    EXPECT_EQ(table().selection, NothingSelected);
    EXPECT_EQ(table().wastePile(1).count, 1);
    EXPECT_EQ(table().upturned.count, 1);
    EXPECT_EQ(difference(picture(), before), "");
}

INSTANTIATE_TEST_SUITE_P(Sources, ReleaseInPlaceTest,
                         ::testing::Values(InPlaceCase{"Upturned", false},
                                           InPlaceCase{"Waste", true}),
                         [](const auto& info) { return std::string(info.param.name); });

class FlyBackTest : public DragHarness {};

TEST_F(FlyBackTest, StepsArePostedAndInputWaitsUntilTheCardIsHome) {
    startDragging({QueenOfHearts}, [this] { turnCard(); });
    const platform::Bitmap before = picture();
    const platform::Point grab = upturnedPoint();
    press(grab);
    move({grab.x, grab.y + 200});
    harness().takeEvents();

    // Straight to the handler, so that the posted steps wait in the queue.
    asPlatformWindow().onLeftButtonUp({grab.x, grab.y + 200});
    EXPECT_TRUE(window().drag().flyingBack);
    EXPECT_TRUE(imagePlaces(harness().takeEvents()).empty());

    asPlatformWindow().onLeftButtonDown(stockPoint());
    asPlatformWindow().onMouseMove({grab.x + 100, grab.y});
    asPlatformWindow().onLeftButtonUp({grab.x + 100, grab.y});
    EXPECT_TRUE(harness().takeEvents().empty());
    EXPECT_EQ(table().stock.count, StockSize - 1);

    harness().settle();
    EXPECT_EQ(imagePlaces(harness().takeEvents()).size(), 5U);
    EXPECT_FALSE(window().drag().dragging);
    EXPECT_EQ(difference(picture(), before), "");
}

} // namespace
} // namespace mero
