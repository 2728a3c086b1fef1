// The paint cycle and drawing outside it: update rectangles, erasing with the class brush,
// children drawing into their top-level window's surface, and what the backend is told.
#include "RecordingWindow.h"
#include "platform/headless/Harness.h"
#include "platform/windows/WindowDC.h"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

using headless::Harness;

// The class background colour, chosen to differ from the red that SetUp paints, so that an erased
// area can be seen.
constexpr Color Green = rgb(0, 128, 0);

class PaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowClass paintClass;
        paintClass.name = "PaintTestClass";
        paintClass.background = solidBrush(Green);
        // The class is registered for every test and unregistered in TearDown, after the window
        // that uses it has closed.
        registerClass(paintClass);
        WindowAttributes attributes = overlappedAt100();
        attributes.className = "PaintTestClass";
        auto made = std::make_unique<RecordingWindow>(nullptr, attributes);
        window = made.get();
        ASSERT_TRUE(harness.start([&] { return std::move(made); }));
        // Paint the whole surface red so that erasing shows.
        {
            // The block ends the device context's life before the presented rectangle is taken
            // below.
            WindowDC dc = window->getDC();
            dc.fillRect(window->clientRect(), solidBrush(colors::Red));
        }
        window->log.clear();
        // The rectangle presented by the set-up fill is discarded, so each test sees only the
        // changes it makes.
        harness.backend().takePresented(window->handle());
    }
    void TearDown() override {
        // The main window is closed and the loop settled before its class is unregistered.
        harness.application().closeMainWindow();
        harness.settle();
        unregisterClass("PaintTestClass");
    }

    Harness harness;
    RecordingWindow* window = nullptr;
};

TEST_F(PaintTest, InvalidatedRectangleIsErasedWithTheClassBrushAndPaintedWithItsBounds) {
    // Rect is left, top, right, bottom, with right and bottom exclusive. The erased area is x
    // 10..29 and y 20..39, so (29, 39) turns green and (30, 39) stays red.
    window->invalidate(Rect{10, 20, 30, 40}, true);
    // invalidate only records the area. Erase and paint come later, from the loop.
    EXPECT_TRUE(window->log.empty()) << "paints wait for the loop";
    harness.settle();

    EXPECT_EQ(window->log, (std::vector<std::string>{"erase 10,20,30,40", "paint 10,20,30,40"}));
    Bitmap& surface = window->surface();
    EXPECT_EQ(surface.pixel(10, 20), Green);
    EXPECT_EQ(surface.pixel(29, 39), Green);
    EXPECT_EQ(surface.pixel(30, 39), colors::Red);
    EXPECT_EQ(surface.pixel(9, 20), colors::Red);
}

TEST_F(PaintTest, TwoInvalidationsPaintOnceWithTheirUnionAndWithoutEraseWhenNoneAsked) {
    // The union of {10,10,20,20} and {50,5,60,15} is {10,5,60,20}. Neither call asks for an erase,
    // so (15, 15) keeps its red.
    window->invalidate(Rect{10, 10, 20, 20}, false);
    window->invalidate(Rect{50, 5, 60, 15}, false);
    harness.settle();

    EXPECT_EQ(window->log, (std::vector<std::string>{"paint 10,5,60,20"}));
    EXPECT_EQ(window->surface().pixel(15, 15), colors::Red);
}

TEST_F(PaintTest, ReplacedClassBrushErasesFromThenOn) {
    // The previous brush is returned, so the test can check that it was the green one.
    std::optional<Brush> old = setClassBackground("PaintTestClass", solidBrush(colors::White));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->color, Green);

    // nullopt invalidates the whole client area. (0, 0) and (199, 99) are its first and last
    // pixels in the 200 x 100 client.
    window->invalidate(std::nullopt, true);
    harness.settle();

    EXPECT_EQ(window->surface().pixel(0, 0), colors::White);
    EXPECT_EQ(window->surface().pixel(199, 99), colors::White);
}

TEST_F(PaintTest, DeviceContextDrawsIntoTheSurfaceAndTheBackendLearnsTheChangedRectangle) {
    {
        WindowDC dc = window->getDC();
        dc.fillRect(Rect{5, 6, 15, 26}, solidBrush(colors::Blue));
    }
    EXPECT_EQ(window->surface().pixel(5, 6), colors::Blue);
    // The test window has no menu, so content and client coordinates agree.
    EXPECT_EQ(harness.backend().takePresented(window->handle()), (Rect{5, 6, 15, 26}));
}

TEST_F(PaintTest, ChildDrawsAtItsPlaceInItsTopLevelSurfaceClippedToItself) {
    // A 20 x 10 child at (40, 30) in the parent's client area.
    RecordingWindow child(window, visibleChildAt(40, 30, 20, 10));
    ASSERT_TRUE(child.create());
    harness.settle();
    // The rectangle presented when the child was created is dropped, so only the fill below is
    // measured.
    harness.backend().takePresented(window->handle());
    {
        WindowDC dc = child.getDC();
        // The fill is given in child coordinates and reaches far beyond the child. It is clipped
        // to the child's 20 x 10 and lands at x 40..59, y 30..39 of the top-level surface, which
        // is reported as {40,30,60,40}.
        dc.fillRect(Rect{-5, -5, 100, 100}, solidBrush(colors::Blue));
    }
    Bitmap& surface = window->surface();
    EXPECT_EQ(surface.pixel(40, 30), colors::Blue);
    EXPECT_EQ(surface.pixel(59, 39), colors::Blue);
    EXPECT_NE(surface.pixel(60, 39), colors::Blue);
    EXPECT_NE(surface.pixel(39, 30), colors::Blue);
    EXPECT_EQ(harness.backend().takePresented(window->handle()), (Rect{40, 30, 60, 40}));
}

TEST_F(PaintTest, InvalidatingAParentRepaintsTheChildrenUnderTheRectangleAfterIt) {
    RecordingWindow child(window, visibleChildAt(40, 30, 20, 10));
    RecordingWindow farChild(window, visibleChildAt(150, 30, 20, 10));
    ASSERT_TRUE(child.create());
    ASSERT_TRUE(farChild.create());
    harness.settle();
    window->log.clear();
    child.log.clear();
    farChild.log.clear();

    // {0,0,50,50} overlaps the child at x 40..59, y 30..39 only in x 40..49, y 30..39. In child
    // coordinates that is {0,0,10,10}. The far child at x 150 is not touched.
    window->invalidate(Rect{0, 0, 50, 50}, false);
    harness.settle();

    EXPECT_EQ(window->only("paint"), (std::vector<std::string>{"paint 0,0,50,50"}));
    EXPECT_EQ(child.only("paint"), (std::vector<std::string>{"paint 0,0,10,10"}));
    EXPECT_TRUE(farChild.only("paint").empty());
}

TEST_F(PaintTest, PaintsKeepComingInsideAModalLoop) {
    WindowAttributes dialogAttributes = overlappedAt100();
    dialogAttributes.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    RecordingWindow dialog(window, dialogAttributes);
    ASSERT_TRUE(dialog.create());
    // The first tick of timer 9 ends the modal loop.
    dialog.onTick = [&](int) { harness.application().endModal(dialog, 1); };
    harness.application().setTimer(dialog, 9, 50);
    window->invalidate(Rect{0, 0, 5, 5}, false);
    // The answer comes only at 1000 ms, so the 50 ms tick ends the loop first.
    harness.answer("never reached", std::nullopt, 1000); // keeps the user away until the tick

    harness.application().runModal(dialog);

    // The owner's pending paint is still delivered while the dialog's modal loop runs.
    EXPECT_EQ(window->only("paint"), (std::vector<std::string>{"paint 0,0,5,5"}));
}

} // namespace
} // namespace platform::testing
