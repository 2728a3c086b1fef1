// The browser backend on a fake page: windows drawn with their frames on the one screen,
// the mouse routed to the window under it, title bars that move windows, a hidden page
// taken as a minimised game, and a page that changes size.
#include "platform/web/WebBackend.h"

#include "platform/Application.h"
#include "platform/drawing/ClassicPainter.h"
#include "platform/windows/EditControl.h"
#include "platform/windows/Styles.h"
#include "platform/windows/SystemMetrics.h"

#include <deque>
#include <gtest/gtest.h>

namespace platform::web {
namespace {

// Stands in for the page. Its clock moves only when the backend waits, input comes from a queue
// the test fills, and every paint, cursor, title, table report and text-field change is recorded
// for the test to check.
class FakePage : public PageHost {
public:
    double nowMs() const override { return now; }
    LocalDateTime localDateTime() const override { return {}; }
    Size screenSize() const override { return screen; }
    // Hands out queued input first in, first out. An empty optional tells the backend that nothing
    // more is waiting.
    std::optional<PageInput> nextInput() override {
        if (inputs.empty()) {
            return std::nullopt;
        }
        PageInput input = inputs.front();
        inputs.pop_front();
        return input;
    }
    // Never blocks. It logs the timeout and moves the clock forward by it, so a wait with no
    // timeout leaves the time where it was.
    void waitForInput(std::optional<double> timeoutMs) override {
        waits.push_back(timeoutMs);
        now += timeoutMs.value_or(0);
    }
    // Only the area is kept; tests read pixels from backend.screen() instead of from the bitmap.
    void paint(Bitmap&, const Rect& area) override { painted.push_back(area); }
    void setCursor(const std::string& name) override { cursor = name; }
    void defineCursor(const std::string&, const std::string&, Point) override {}
    void beep() override {}
    void setTitle(const std::string& text) override { title = text; }
    void firstTablePainted() override { ++tablePaints; }
    void setTextField(const std::optional<Rect>& field) override { textFields.push_back(field); }

    // send is for input with no position (Hidden, Shown, Resized); mouse adds a position in page
    // coordinates.
    void send(PageInputType type) {
        PageInput input;
        input.type = type;
        inputs.push_back(input);
    }
    void mouse(PageInputType type, int x, int y) {
        PageInput input;
        input.type = type;
        input.position = {x, y};
        inputs.push_back(input);
    }

    double now = 0;
    // The default of 640×480 is the page the tests count on, for example the "640-unit page" in
    // the sizable-window test.
    Size screen{640, 480};
    std::deque<PageInput> inputs;
    std::vector<std::optional<double>> waits;
    std::vector<Rect> painted;
    std::string cursor;
    std::string title;
    int tablePaints = 0;
    std::vector<std::optional<Rect>> textFields;
};

// A window's content in one colour.
class PlainContent : public NativeContent {
public:
    // Content in one colour. composeArea copies the asked-for area from the picture to the same
    // place in the target, and compose draws nothing.
    PlainContent(Size size, Color color) : picture_(size.cx, size.cy, color) {}
    Size contentSize() const override { return picture_.size(); }
    int menuBarHeight() const override { return 0; }
    void compose(Bitmap&) const override {}
    void composeArea(ContentTarget& target, const Rect& area) const override {
        target.copy(picture_, area, {area.left, area.top});
    }

private:
    Bitmap picture_;
};

class WebBackendTest : public ::testing::Test {
protected:
    // A dialog-framed window with a caption whose content lies at `content` (screen).
    void addDialog(NativeWindowId id, Rect content, NativeWindowId owner = 0) {
        // The outer rectangle is the content grown by the frame on every side plus the caption on
        // top. Content {100,100,200,150} gives outer {100-f, 100-f-CaptionHeight, 200+f, 150+f}.
        const int f = DialogFrameThickness;
        NativeWindowInfo info;
        info.title = "Records";
        info.outer = {content.left - f, content.top - f - CaptionHeight, content.right + f,
                      content.bottom + f};
        info.content = content;
        info.caption = true;
        info.dialogFrame = true;
        // A window with an owner is made a popup; an owner of 0 means it has none.
        info.popup = owner != 0;
        info.owner = owner;
        // info.source gets only a pointer, so the fixture owns each content object for the length
        // of the test.
        contents.push_back(std::make_unique<PlainContent>(Size{content.width(), content.height()},
                                                          colors::Yellow));
        info.source = contents.back().get();
        backend.createWindow(id, info);
        backend.showWindow(id, ShowState::Normal);
    }

    // Drains every event the backend can produce from the queued page input, without waiting.
    std::vector<InputEvent> events() {
        std::vector<InputEvent> all;
        while (auto event = backend.pollEvent()) {
            all.push_back(*event);
        }
        return all;
    }

    FakePage page;
    // page is declared before backend, so it is constructed first and already exists when the
    // backend is given a reference to it.
    WebBackend backend{page, "/mero/merovantile"};
    std::vector<std::unique_ptr<PlainContent>> contents;
};

// present takes content coordinates. (150,120) is inside the content, the middle of the caption
// band sits above y=100, and (50,50) is bare desktop.
TEST_F(WebBackendTest, WindowIsDrawnWithItsFrameAndCaptionOverTheDesktop) {
    addDialog(1, {100, 100, 200, 150});
    backend.present(1, {0, 0, 100, 50});
    backend.flush();
    const Bitmap& screen = backend.screen();
    EXPECT_EQ(screen.pixel(150, 120), colors::Yellow);
    EXPECT_EQ(screen.pixel(150, 100 - CaptionHeight / 2), classic::ActiveCaption);
    EXPECT_EQ(screen.pixel(50, 50), colors::DarkCyan);
    ASSERT_FALSE(page.painted.empty());
    EXPECT_EQ(page.painted.back(), screen.bounds()); // the first flush puts the whole page
    backend.present(1, {10, 10, 20, 20});
    backend.flush();
    EXPECT_EQ(page.painted.back(), (Rect{110, 110, 120, 120})); // later only what changed
}

// (160,140) lies above window 2's content, in its caption or frame. Once window 2 is gone, the
// yellow content of window 1 shows through there.
TEST_F(WebBackendTest, ClosedWindowLeavesTheWindowBelowItShowing) {
    addDialog(1, {100, 100, 300, 300});
    addDialog(2, {150, 150, 200, 200}, 1);
    backend.destroyWindow(2);
    EXPECT_EQ(backend.screen().pixel(160, 140), colors::Yellow);
}

// (160,170) falls inside window 2's content at (150,150), so the press arrives as (10,20). While
// the button is held, (400,400) is still given to window 2, as (250,250). A press on the desktop
// produces no event, which is why only three arrive.
TEST_F(WebBackendTest, MouseGoesToTheTopWindowInItsContentCoordinatesUntilReleased) {
    addDialog(1, {100, 100, 300, 300});
    addDialog(2, {150, 150, 200, 200}, 1);
    page.mouse(PageInputType::MouseDown, 160, 170);
    page.mouse(PageInputType::MouseMove, 400, 400); // held: still the same window's
    page.mouse(PageInputType::MouseUp, 400, 400);
    page.mouse(PageInputType::MouseDown, 10, 10); // the desktop: nobody's
    const auto got = events();
    ASSERT_EQ(got.size(), 3U);
    EXPECT_EQ(got[0].type, InputType::MouseDown);
    EXPECT_EQ(got[0].window, 2U);
    EXPECT_EQ(got[0].position, (Point{10, 20}));
    EXPECT_EQ(got[1].type, InputType::MouseMove);
    EXPECT_EQ(got[1].position, (Point{250, 250}));
    EXPECT_EQ(got[2].type, InputType::MouseUp);
    EXPECT_EQ(got[2].window, 2U);
}

// The drag totals (30,15). The Moved event carries the outer origin before the drag, written out
// below as 96 and 100-4-CaptionHeight, plus that offset.
TEST_F(WebBackendTest, TitleBarMovesItsWindowAndKeepsItOnThePage) {
    addDialog(1, {100, 100, 300, 300});
    const int barY = 100 - CaptionHeight / 2;
    page.mouse(PageInputType::MouseDown, 150, barY);
    page.mouse(PageInputType::MouseMove, 170, barY + 5);
    page.mouse(PageInputType::MouseMove, 180, barY + 15);
    auto got = events();
    ASSERT_EQ(got.size(), 1U); // moves the game has not taken yet count once, at the latest
    EXPECT_EQ(got[0].type, InputType::Moved);
    EXPECT_EQ(got[0].window, 1U);
    const Rect outer = backend.screen().bounds(); // the page
    EXPECT_EQ(got[0].position, (Point{96 + 30, 100 - 4 - CaptionHeight + 15}));
    // The window's top is held at the page's top edge, so y stops at 0.
    page.mouse(PageInputType::MouseMove, 150, -500); // far above the page
    got = events();
    ASSERT_EQ(got.size(), 1U);
    EXPECT_EQ(got[0].position.y, 0);
    // A drag far to the right stops with the window's left edge 24 units inside the page's right
    // edge.
    page.mouse(PageInputType::MouseMove, outer.right + 900, barY);
    got = events();
    ASSERT_EQ(got.size(), 1U);
    EXPECT_EQ(got[0].position.x, outer.right - 24);
    page.mouse(PageInputType::MouseUp, 150, barY);
    page.mouse(PageInputType::MouseMove, 10, 10);
    EXPECT_TRUE(events().empty()); // released: the title bar is let go
}

// A maximised window ignores the drag on its title bar, so no Moved event comes.
TEST_F(WebBackendTest, MaximisedWindowDoesNotMoveByItsTitleBar) {
    addDialog(1, {100, 100, 300, 300});
    backend.showWindow(1, ShowState::Maximized);
    page.mouse(PageInputType::MouseDown, 150, 100 - CaptionHeight / 2);
    page.mouse(PageInputType::MouseMove, 500, 400);
    EXPECT_TRUE(events().empty());
}

// stackingOrder runs from bottom to top. Activating window 1 lifts it above window 3 and carries
// its owned window 2 up with it, still above its owner.
TEST_F(WebBackendTest, ActivatedWindowRisesWithTheWindowsItOwns) {
    addDialog(1, {0, 30, 100, 100});
    addDialog(2, {10, 40, 50, 60}, 1);
    addDialog(3, {300, 300, 350, 350});
    backend.activate(1);
    EXPECT_EQ(backend.stackingOrder(), (std::vector<NativeWindowId>{3, 1, 2}));
}

// The first Hidden asks the game to minimise. The test then minimises the window as the game
// would, so the second Hidden is ignored. The first Shown restores the state from before hiding
// (Maximize), and the repeated Shown adds nothing.
TEST_F(WebBackendTest, HiddenPageMinimisesTheGameAndBringsItBackAsItWas) {
    addDialog(1, {0, 30, 100, 100});
    backend.showWindow(1, ShowState::Maximized);
    page.send(PageInputType::Hidden);
    auto got = events();
    ASSERT_EQ(got.size(), 1U);
    EXPECT_EQ(got[0].type, InputType::Minimize);
    backend.showWindow(1, ShowState::Minimized);
    page.send(PageInputType::Hidden);
    page.send(PageInputType::Shown);
    page.send(PageInputType::Shown);
    got = events();
    ASSERT_EQ(got.size(), 1U);
    EXPECT_EQ(got[0].type, InputType::Maximize);
}

// The window was already minimised before the page hid, so the backend did not minimise it and
// does not restore it.
TEST_F(WebBackendTest, ShownPageLeavesAGameMinimisedByThePlayerAlone) {
    addDialog(1, {0, 30, 100, 100});
    backend.showWindow(1, ShowState::Minimized);
    page.send(PageInputType::Hidden);
    page.send(PageInputType::Shown);
    EXPECT_TRUE(events().empty());
}

// The page grows by (160,20) from 640×480. The maximised content of 100×70 grows by the same
// amount, to 260×90.
TEST_F(WebBackendTest, LargerPageGrowsAMaximisedGameByTheDifference) {
    addDialog(1, {0, 30, 100, 100});
    backend.showWindow(1, ShowState::Maximized);
    page.screen = {800, 500};
    page.send(PageInputType::Resized);
    const auto got = events();
    EXPECT_EQ(backend.screenSize(), (Size{800, 500}));
    ASSERT_EQ(got.size(), 1U);
    EXPECT_EQ(got[0].type, InputType::Resized);
    EXPECT_EQ(got[0].size, (Size{100 + 160, 70 + 20}));
}

// Window 2's outer box is 100+2f wide and 100+2f+CaptionHeight high. It is moved so that its right
// and bottom edges lie on the 400×300 page. Window 3 already fits and gets no event. The maximised
// window's Resized comes first.
TEST_F(WebBackendTest, SmallerPageBringsADialogBackOntoItAndLeavesTheRest) {
    addDialog(1, {0, 30, 100, 100});
    backend.showWindow(1, ShowState::Maximized);
    addDialog(2, {500, 300, 600, 400}, 1); // beyond the turned page's edges
    addDialog(3, {10, 60, 60, 90}, 1);     // inside them
    page.screen = {400, 300};
    page.send(PageInputType::Resized);
    const auto got = events();
    ASSERT_EQ(got.size(), 2U);
    EXPECT_EQ(got[0].type, InputType::Resized);
    EXPECT_EQ(got[1].type, InputType::Moved);
    EXPECT_EQ(got[1].window, 2U);
    const int f = DialogFrameThickness;
    EXPECT_EQ(got[1].position, (Point{400 - (100 + 2 * f), 300 - (100 + 2 * f + CaptionHeight)}));
}

// The 700-unit outer box is shrunk to the 640-unit page width, and the content loses the frames
// from that width. The height is untouched: 250 outer minus the frames and the caption. The window
// is then moved to x=0, keeping y=50.
TEST_F(WebBackendTest, SizableWindowWiderThanThePageIsMadeToFitWhenShown) {
    const int f = FrameThickness;
    NativeWindowInfo info;
    info.outer = {100, 50, 800, 300}; // 700 wide on a 640-unit page
    info.content = {100 + f, 50 + f + CaptionHeight, 800 - f, 300 - f};
    info.caption = true;
    info.resizable = true;
    backend.createWindow(1, info);
    backend.showWindow(1, ShowState::Normal);
    const auto got = events();
    ASSERT_EQ(got.size(), 2U);
    EXPECT_EQ(got[0].type, InputType::Resized);
    EXPECT_EQ(got[0].size, (Size{640 - 2 * f, 250 - 2 * f - CaptionHeight}));
    EXPECT_EQ(got[1].type, InputType::Moved);
    EXPECT_EQ(got[1].position, (Point{0, 50}));
}

// Runs a whole Application on the backend, so that giving the focus to an EditControl reaches the
// page through flush.
TEST_F(WebBackendTest, PageIsToldWhileATextFieldHasTheKeyboard) {
    Application application("Test", backend);
    WindowAttributes attributes;
    attributes.title = "Main";
    attributes.style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    attributes.width = 300;
    attributes.height = 200;
    ASSERT_TRUE(application.initMainWindow(std::make_unique<Window>(nullptr, attributes)));
    Window& main = *application.mainWindow();
    auto field =
        std::make_unique<EditControl>(&main, 101, "", Rect{10, 20, 110, 40}, WS_CHILD | WS_VISIBLE);
    ASSERT_TRUE(field->create());
    field->setFocus();
    backend.flush();
    backend.flush(); // told once, not at every wait
    ASSERT_EQ(page.textFields.size(), 1U);
    // The page is given the field's window rectangle, 100 wide from its Rect{10,20,110,40}.
    EXPECT_EQ(page.textFields[0], field->windowRect());
    EXPECT_EQ(page.textFields[0]->width(), 100);
    main.setFocus();
    backend.flush();
    ASSERT_EQ(page.textFields.size(), 2U);
    // Moving the focus away from the field clears the page's text field with an empty optional.
    EXPECT_EQ(page.textFields[1], std::nullopt);
}

TEST_F(WebBackendTest, WaitSleepsUntilTheDeadlineAndPaintsFirst) {
    addDialog(1, {0, 30, 100, 100});
    page.now = 1000;
    // The argument is an absolute deadline. At time 1000, a deadline of 1250 becomes one page wait
    // of 250. No input is queued, so nothing is returned.
    EXPECT_FALSE(backend.waitEvent(1250).has_value());
    ASSERT_EQ(page.waits.size(), 1U);
    EXPECT_EQ(page.waits[0], 250.0);
    EXPECT_FALSE(page.painted.empty());
}

// The content is 100×70. A present of only 50×50 is not reported. The first present covering all
// 100×70 is reported, and the repeated one is not.
TEST_F(WebBackendTest, FirstWholePresentOfTheGameIsReportedOnce) {
    addDialog(1, {0, 30, 100, 100});
    backend.present(1, {0, 0, 50, 50});
    backend.flush();
    EXPECT_EQ(page.tablePaints, 0);
    backend.present(1, {0, 0, 100, 70});
    backend.flush();
    backend.present(1, {0, 0, 100, 70});
    backend.flush();
    EXPECT_EQ(page.tablePaints, 1);
}

} // namespace
} // namespace platform::web
