// Window geometry and show states: outer and client rectangles, and WM_SIZE / WM_MOVE when
// the window is minimised, restored, maximised or moved.
#include "RecordingWindow.h"
#include "platform/headless/Harness.h"
#include "platform/windows/SystemMetrics.h"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

using headless::Harness;

// The expected client origin (63,65) implies a 4-pixel left frame and, going down, a 4-pixel frame
// and 20 pixels each for caption and menu under the harness's metrics.
TEST(WindowGeometry, OverlappedWindowWithMenuHasTheClientTheLayoutReckonsWith) {
    Harness harness;
    WindowClass menuClass;
    menuClass.name = "GeometryWithMenu";
    menuClass.menuName = "MAINMENU";
    registerClass(menuClass);
    // The table window's outer size: 2 frames + 514 across, client 377 + frames, caption, menu.
    int width = 2 * getSystemMetrics(SystemMetric::CxFrame) + 514;
    // Each frame metric counts twice, once for each edge, so the outer size is exactly the 514 by
    // 377 client plus its frame, caption and menu.
    int height = 377 + 2 * getSystemMetrics(SystemMetric::CyFrame) +
                 getSystemMetrics(SystemMetric::CySize) + getSystemMetrics(SystemMetric::CyMenu);
    WindowAttributes attributes;
    attributes.className = "GeometryWithMenu";
    attributes.style = WS_OVERLAPPEDWINDOW;
    attributes.x = 59;
    attributes.y = 21;
    attributes.width = width;
    attributes.height = height;
    RecordingWindow window(nullptr, attributes);
    ASSERT_TRUE(window.create());

    // A client of exactly 514 by 377 shows that this sum of metrics matches how the window lays
    // out its frame, caption and menu.
    EXPECT_EQ(window.clientRect(), (Rect{0, 0, 514, 377}));
    EXPECT_EQ(window.windowRect(), (Rect{59, 21, 59 + width, 21 + height}));
    // Across 59+4 and down 21+4+20+20 put client (0,0) at screen (63,65); the next line checks the
    // way back.
    EXPECT_EQ(window.clientToScreen({0, 0}), (Point{63, 21 + 4 + 20 + 20}));
    EXPECT_EQ(window.screenToClient({63, 65}), (Point{0, 0}));
    EXPECT_EQ(window.menuBarHeight(), 20);
    window.destroy();
    unregisterClass("GeometryWithMenu");
}

TEST(WindowGeometry, ChildAndThinBorderedPopupCoordinates) {
    Harness harness;
    WindowAttributes popupAttributes;
    popupAttributes.style = WS_POPUP | WS_CAPTION;
    popupAttributes.x = 300;
    popupAttributes.y = 200;
    popupAttributes.width = 100;
    popupAttributes.height = 92;
    RecordingWindow popup(nullptr, popupAttributes);
    RecordingWindow child(&popup, visibleChildAt(10, 5, 20, 8));
    ASSERT_TRUE(popup.create());
    ASSERT_TRUE(child.isCreated()) << "child objects are created with their parent";

    // 100 wide less 98 leaves a 1-pixel border on each side; 92 high less 70 leaves those two
    // border pixels and a 20-pixel caption.
    EXPECT_EQ(popup.clientRect(), (Rect{0, 0, 98, 70}));
    // The popup's client origin is (301,221), so the child at (10,5), sized 20 by 8, spans
    // 311..331 across and 226..234 down.
    EXPECT_EQ(child.windowRect(), (Rect{311, 226, 331, 234}));
    // Here the child's client origin equals its window origin, so (1,1) lands at (312,227).
    EXPECT_EQ(child.clientToScreen({1, 1}), (Point{312, 227}));
    popup.destroy();
}

class ShowStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto made = std::make_unique<RecordingWindow>(nullptr, overlappedAt100());
        // The raw pointer is taken before the unique_ptr moves into the harness, which then owns
        // the window; the lambda captures made by reference, so it is only good while SetUp runs.
        window = made.get();
        ASSERT_TRUE(harness.start([&] { return std::move(made); }));
        // Dropping the creation messages leaves each test with only what its own actions caused.
        window->log.clear();
    }
    std::vector<std::string> sizesAndMoves() const {
        std::vector<std::string> out;
        for (const std::string& entry : window->log) {
            // rfind from position 0 matches only at the start, so this keeps entries that begin
            // with "size" or "moveto".
            if (entry.rfind("size", 0) == 0 || entry.rfind("moveto", 0) == 0) {
                out.push_back(entry);
            }
        }
        return out;
    }
    Harness harness;
    RecordingWindow* window = nullptr;
};

TEST_F(ShowStateTest, MinimiseAndRestoreSendSizeWithTheirSizeTypes) {
    harness.minimize();
    EXPECT_TRUE(window->isMinimized());
    harness.restore();

    // Size type 1 (minimised) comes with a 0x0 client and no move; restoring sends type 0 and
    // moves the client back to 104,124, which is 100+4 across and 100+4+20 down.
    EXPECT_EQ(sizesAndMoves(),
              (std::vector<std::string>{"size 1 0x0", "size 0 200x100", "moveto 104,124"}));
    EXPECT_FALSE(window->isMinimized());
}

TEST_F(ShowStateTest, MaximiseFillsTheScreenAndRestoreGoesBack) {
    harness.maximize();
    // Maximised, the client is 640 by 460, and its top sits at 20, below the caption.
    EXPECT_EQ(window->clientRect(), (Rect{0, 0, 640, 460}));
    EXPECT_EQ(window->clientToScreen({0, 0}), (Point{0, 20}));
    EXPECT_EQ(window->surface().width(), 640);
    harness.restore();

    // Type 2 is maximised; restoring brings back the same 200x100 client at the same origin.
    EXPECT_EQ(sizesAndMoves(), (std::vector<std::string>{"size 2 640x460", "moveto 0,20",
                                                         "size 0 200x100", "moveto 104,124"}));
    // The outer rectangle is 208 by 128 again: the 200 by 100 client plus 4-pixel frames and the
    // 20-pixel caption.
    EXPECT_EQ(window->windowRect(), (Rect{100, 100, 308, 228}));
}

TEST_F(ShowStateTest, MinimisedWindowIsNotPaintedUntilRestored) {
    harness.minimize();
    window->log.clear();
    window->invalidate(std::nullopt, false);
    // settle runs the pending messages; a minimised window gets no paint from them.
    harness.settle();
    EXPECT_TRUE(window->only("paint").empty());

    harness.restore();
    // Exactly one paint on restore: the held invalidation is delivered once, neither lost nor
    // repeated.
    EXPECT_EQ(window->only("paint").size(), 1u);
}

TEST_F(ShowStateTest, DesktopMoveSendsMoveWithTheClientOrigin) {
    harness.moveWindowTo({10, 30});
    // The size is kept, so only a move is sent, with the client origin 10+4 across and 30+4+20
    // down.
    EXPECT_EQ(sizesAndMoves(), (std::vector<std::string>{"moveto 14,54"}));
    // The backend's own record of the window has the outer rectangle at (10,30), still 208 by 128.
    EXPECT_EQ(harness.backend().nativeWindow(window->handle())->info.outer,
              (Rect{10, 30, 218, 158}));
}

} // namespace
} // namespace platform::testing
