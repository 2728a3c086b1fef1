// A menu bar too wide for its window wraps onto more lines: every title stays on the bar and
// opens by mouse and keyboard, the client area starts below the last line, and resizing the
// window flows the titles again.
#include "DialogHarness.h"
#include "platform/drawing/ClassicPainter.h"
#include "platform/windows/MenuBar.h"

#include <set>

namespace platform::testing {
namespace {

// The window is about 480 pixels wide, so every title fits on one line of the bar.
constexpr int WideWidth = 480;
// At 200 pixels the titles do not fit on one line, and the bar wraps onto two or more lines.
constexpr int NarrowWidth = 200;
constexpr int Height = 360;
constexpr int Frame = FrameThickness;
// The height taken by the frame's top and bottom and by the caption; the bar's own height comes on
// top of it.
constexpr int FrameAndCaption = 2 * Frame + CaptionHeight;

class WrapWindow : public Window {
public:
    explicit WrapWindow(WindowAttributes attributes) : Window(nullptr, std::move(attributes)) {}
    std::vector<Point> clicks;
    std::vector<Size> sizes;
    void onLeftButtonDown(Point p) override { clicks.push_back(p); }
    void onSize(SizeType, Size size) override { sizes.push_back(size); }
};

class MenuWrapTest : public ::testing::Test {
protected:
    // The test body calls this with the width it needs, because the wrap depends on the width the
    // window starts with.
    void start(int width) {
        installMenuBar();
        WindowClass mainClass;
        mainClass.name = "MenuWrapMain";
        mainClass.menuName = "MAINMENU";
        mainClass.background = solidBrush(colors::White);
        registerClass(mainClass);
        // The width is captured by value, so the lambda stays valid after start returns.
        ASSERT_TRUE(harness.start([width] {
            WindowAttributes attributes;
            attributes.className = "MenuWrapMain";
            attributes.title = "Merovantile Solitaire";
            attributes.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
            attributes.x = 10;
            attributes.y = 10;
            attributes.width = width;
            attributes.height = Height;
            return std::make_unique<WrapWindow>(attributes);
        }));
        harness.takeEvents();
    }

    WrapWindow& main() { return *static_cast<WrapWindow*>(harness.mainWindow()); }
    MenuBar& bar() { return windowMenuBar(main()); }
    // The count of top-level items, which is the count of titles on the bar.
    int titleCount() { return static_cast<int>(bar().menu().items().size()); }

    void mouse(InputType type, Point content) {
        harness.mouseAt(main(), type,
                        type == InputType::MouseMove ? MouseButton::None : MouseButton::Left,
                        Point{content.x, content.y - main().menuBarHeight()});
    }
    static Point centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    // The client area on screen as the frame, caption and bar leave it.
    void expectClientBelowTheBar(int outerWidth) {
        const Rect outer = main().windowRect();
        EXPECT_EQ(outer.width(), outerWidth);
        EXPECT_EQ(outer.height(), Height);
        const Rect client = main().clientRect();
        EXPECT_EQ(client.width(), outerWidth - 2 * Frame);
        EXPECT_EQ(client.height(), Height - FrameAndCaption - main().menuBarHeight());
        EXPECT_EQ(main().clientToScreen({0, 0}),
                  (Point{outer.left + Frame,
                         outer.top + Frame + CaptionHeight + main().menuBarHeight()}));
        // The last size the window was told of must match the current client size, so a change in
        // the bar's height has to reach the window as a new size.
        ASSERT_FALSE(main().sizes.empty());
        EXPECT_EQ(main().sizes.back(), (Size{client.width(), client.height()}));
    }

    headless::Harness harness;
};

TEST_F(MenuWrapTest, NarrowWindowShowsEveryTitleOnTwoOrMoreLines) {
    start(NarrowWidth);
    const int barHeight = main().menuBarHeight();
    // A wrapped bar is a whole number of lines of at least two, each line MenuBarHeight high.
    EXPECT_GE(barHeight, 2 * MenuBarHeight);
    EXPECT_EQ(barHeight % MenuBarHeight, 0);
    std::set<int> lines;
    for (int i = 0; i < titleCount(); ++i) {
        const Rect title = bar().titleRect(i);
        EXPECT_GE(title.left, 0) << i;
        EXPECT_LE(title.right, main().clientRect().width()) << i;
        EXPECT_LT(title.bottom, barHeight) << i;
        // The distinct tops count the lines actually used, so matching them against the height
        // shows that no line of the bar is empty.
        lines.insert(title.top);
    }
    EXPECT_EQ(static_cast<int>(lines.size()), barHeight / MenuBarHeight);
    expectClientBelowTheBar(NarrowWidth);

    // The black line runs under the last line only, and the client area follows it.
    const Bitmap picture = harness.contentPicture(main());
    EXPECT_EQ(picture.pixel(1, barHeight - 1), colors::Black);
    // A pixel near the right end of the first line's bottom row is white: the black line is drawn
    // only at the bottom of the whole bar, not between lines.
    EXPECT_EQ(picture.pixel(main().clientRect().width() - 2, MenuBarHeight - 1), colors::White);
    EXPECT_EQ(picture.pixel(1, barHeight), colors::White);
}

// Each title is opened and then closed again, so every pass starts from a bar that is not
// tracking.
TEST_F(MenuWrapTest, EveryTitleOpensByMouseBelowItsOwnLine) {
    start(NarrowWidth);
    for (int i = 0; i < titleCount(); ++i) {
        SCOPED_TRACE(i);
        const Rect title = bar().titleRect(i);
        mouse(InputType::MouseDown, centre(title));
        EXPECT_EQ(bar().selectedTitle(), i);
        ASSERT_EQ(bar().openPopupCount(), 1);
        const Rect first = bar().popupItemRect(0, 0);
        // The popup opens under the title's own line, not under the bar's first line; the two
        // pixels are the popup's frame.
        EXPECT_EQ(first.top, title.bottom + 2) << "the popup's frame lies under the line";
        const Bitmap picture = harness.contentPicture(main());
        EXPECT_EQ(picture.pixel(title.left + 1, title.top + 1), colors::Black) << "inverted";
        EXPECT_EQ(picture.pixel(first.left - 1, first.top - 1), colors::Black) << "popup frame";
        mouse(InputType::MouseUp, centre(title));
        // The first release leaves the popup open as a click would, and a second click on the same
        // title closes it and ends tracking.
        mouse(InputType::MouseDown, centre(title)); // a click on the open title closes it
        mouse(InputType::MouseUp, centre(title));
        EXPECT_FALSE(bar().isTracking());
    }
}

TEST_F(MenuWrapTest, ItemsOnTheLowerLinesAreChosenByMouse) {
    start(NarrowWidth);
    const int help = titleCount() - 1;
    // The last title must sit on a lower line for the test to check a wrapped title.
    ASSERT_GT(bar().titleRect(help).top, 0) << "Help wraps at this width";
    mouse(InputType::MouseDown, centre(bar().titleRect(help)));
    const Point item = centre(bar().popupItemRect(0, 0));
    mouse(InputType::MouseMove, item);
    mouse(InputType::MouseUp, item);
    EXPECT_FALSE(bar().isTracking());
    // Choosing the item, release included, must not reach the window as a click in its client
    // area.
    EXPECT_TRUE(main().clicks.empty());
    // A press just under the bar belongs to the client area, not to the menu.
    mouse(InputType::MouseDown, Point{5, main().menuBarHeight()});
    EXPECT_FALSE(bar().isTracking());
    EXPECT_EQ(main().clicks, std::vector<Point>{(Point{5, 0})});
}

TEST_F(MenuWrapTest, ArrowsGoThroughTheTitlesAcrossLines) {
    start(NarrowWidth);
    ASSERT_TRUE(harness.key("Alt"));
    // Right from the last title wraps to title 0, which the remainder step % titleCount expects on
    // the final step.
    for (int step = 1; step <= titleCount(); ++step) {
        ASSERT_TRUE(harness.key("Right"));
        EXPECT_EQ(bar().selectedTitle(), step % titleCount());
    }
    // Left from title 0 wraps back to the last title, which lies on a lower line.
    ASSERT_TRUE(harness.key("Left"));
    const int last = titleCount() - 1;
    EXPECT_EQ(bar().selectedTitle(), last);
    ASSERT_TRUE(harness.key("Down"));
    ASSERT_EQ(bar().openPopupCount(), 1);
    EXPECT_EQ(bar().popupItemRect(0, 0).top, bar().titleRect(last).bottom + 2);
    ASSERT_TRUE(harness.key("Escape"));
    ASSERT_TRUE(harness.key("Escape"));
    EXPECT_FALSE(bar().isTracking());
}

// The first picture keeps the bar's one-line look at the wide width, so that after it has wrapped
// and unwrapped again the rows can be compared pixel for pixel.
TEST_F(MenuWrapTest, ResizingFlowsTheTitlesAgain) {
    start(WideWidth);
    ASSERT_EQ(main().menuBarHeight(), MenuBarHeight);
    const Bitmap wide = harness.contentPicture(main());

    harness.resizeWindowTo({NarrowWidth, Height});
    EXPECT_GE(main().menuBarHeight(), 2 * MenuBarHeight);
    expectClientBelowTheBar(NarrowWidth);
    mouse(InputType::MouseDown, centre(bar().titleRect(titleCount() - 1)));
    EXPECT_EQ(bar().openPopupCount(), 1);
    // Two Escapes close the popup and leave the bar, so the next resize starts from a bar that is
    // not tracking.
    ASSERT_TRUE(harness.key("Escape"));
    ASSERT_TRUE(harness.key("Escape"));

    harness.resizeWindowTo({WideWidth, Height});
    EXPECT_EQ(main().menuBarHeight(), MenuBarHeight);
    expectClientBelowTheBar(WideWidth);
    const Bitmap again = harness.contentPicture(main());
    ASSERT_EQ(again.size(), wide.size());
    // Only the bar's rows are compared; the client area below them is not part of this test.
    for (int y = 0; y < MenuBarHeight; ++y) {
        for (int x = 0; x < again.width(); ++x) {
            ASSERT_EQ(again.pixel(x, y), wide.pixel(x, y)) << x << "," << y;
        }
    }
}

// Resizing while a popup is open must end tracking, and it must leave nothing of the popup drawn.
TEST_F(MenuWrapTest, AMenuOpenWhileTheBarWrapsCloses) {
    start(WideWidth);
    const Bitmap closed = harness.contentPicture(main());
    mouse(InputType::MouseDown, centre(bar().titleRect(2)));
    mouse(InputType::MouseUp, centre(bar().titleRect(2)));
    ASSERT_EQ(bar().openPopupCount(), 1);
    // The popup was opened by a click, so tracking would otherwise go on; the resize alone must
    // end it.
    harness.resizeWindowTo({NarrowWidth, Height});
    EXPECT_FALSE(bar().isTracking());
    EXPECT_EQ(bar().openPopupCount(), 0);
    // Back at the old width nothing of the popup is left over the table.
    harness.resizeWindowTo({WideWidth, Height});
    const Bitmap picture = harness.contentPicture(main());
    ASSERT_EQ(picture.size(), closed.size());
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            differing += picture.pixel(x, y) != closed.pixel(x, y) ? 1 : 0;
        }
    }
    // Every pixel must match the picture taken before the popup was opened.
    EXPECT_EQ(differing, 0);
}

TEST_F(MenuWrapTest, MaximiseAndRestoreKeepTheWrapOfEachWidth) {
    start(NarrowWidth);
    const int narrowBar = main().menuBarHeight();
    // Maximised, the window is wide enough for one line, and restoring it gives the narrow wrap
    // back with the same height.
    harness.maximize();
    EXPECT_EQ(main().menuBarHeight(), MenuBarHeight);
    harness.restore();
    EXPECT_EQ(main().menuBarHeight(), narrowBar);
    expectClientBelowTheBar(NarrowWidth);
}

} // namespace
} // namespace platform::testing

namespace platform::classic {
namespace {

// The flow of titles with the real system font: where each title's line starts.
struct FlowCase {
    const char* name;
    // The bar's width is the right edge of the second title in a one-line layout, less this
    // amount; 10000 makes it negative.
    int barWidthLess; // the bar is the first two titles' width less this
    std::vector<int> lineOfTitle;
};

class MenuBarFlow : public ::testing::TestWithParam<FlowCase> {};

TEST_P(MenuBarFlow, TitlesGoOnToTheNextLineWhereTheyDoNotFit) {
    // Only the text matters here, and the title widths come from measuring it with the real system
    // font.
    std::vector<MenuItem> items(3);
    items[0].text = "&Options";
    items[1].text = "&Game";
    items[2].text = "&Help";
    const Font& font = Font::system();
    // A width of 10000 keeps all three titles on one line, which gives each title's natural width
    // and right edge.
    const auto oneLine = menuBarItemRects(font, items, 10000, MenuBarHeight);
    const int width = oneLine[1].right - GetParam().barWidthLess;
    const auto rects = menuBarItemRects(font, items, width, MenuBarHeight);
    ASSERT_EQ(rects.size(), items.size());
    int expectedLeft = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int line = GetParam().lineOfTitle[i];
        // A title that starts a new line begins again at the bar's left edge; on the same line it
        // starts where the one before it ended, with no gap.
        if (i > 0 && line != GetParam().lineOfTitle[i - 1]) {
            expectedLeft = 0;
        }
        EXPECT_EQ(rects[i].top, line * MenuBarHeight) << i;
        EXPECT_EQ(rects[i].bottom, (line + 1) * MenuBarHeight - 1) << i;
        EXPECT_EQ(rects[i].left, expectedLeft) << i;
        EXPECT_EQ(rects[i].width(), oneLine[i].width()) << "a title is never split";
        expectedLeft = rects[i].right;
    }
    const int lines = GetParam().lineOfTitle.back() + 1;
    // The bar's height is the number of lines used times the line height.
    EXPECT_EQ(menuBarHeight(font, items, width, MenuBarHeight), lines * MenuBarHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, MenuBarFlow,
    ::testing::Values(FlowCase{"TwoTitlesFitExactly", 0, {0, 0, 1}},
                      FlowCase{"OnePixelShortWrapsTheSecond", 1, {0, 1, 1}},
                      // Narrower than the first title alone: each title has its own line, the
                      // first one too (never an empty line above it).
                      FlowCase{"NarrowerThanAnyTitle", 10000, {0, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuBarFlowEmpty, ABarWithoutTitlesIsOneLine) {
    // With no titles the bar is still one line high, never zero.
    EXPECT_EQ(menuBarHeight(Font::system(), {}, 100, MenuBarHeight), MenuBarHeight);
}

} // namespace
} // namespace platform::classic
