// A desktop window on X11 draws again what the server says was uncovered, and only that:
// nothing it reported before the window was drawn whole, nothing already presented.
#include "X11TestDisplay.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/X11Exposure.h"
#include "platform/windows/TopLevelSurface.h"

#include <SDL_syswm.h>
#include <cstdint>
#include <memory>

namespace platform::sdl {
namespace {

constexpr Color Old = 0x204060;
constexpr Color New = 0x00C000;

class DesktopWindowExposureTest : public X11DisplayTest {
protected:
    void closeWindows() override { window_.reset(); }

    // A shown 40 x 30 content at scale 2, drawn in the old colour; null when the window is
    // not on X11.
    DesktopWindow* openWindow() {
        NativeWindowInfo info;
        info.title = "exposure";
        info.content = Rect{0, 0, 40, 30};
        info.outer = info.content;
        info.source = &content_;
        content_.client().fill(Old);
        window_ = std::make_unique<DesktopWindow>(1, info, ScreenMapping{{0, 0}, 2});
        window_->show(ShowState::Normal);
        const auto x11 = x11HandlesOf(window_->sdlWindow());
        if (!x11) {
            return nullptr;
        }
        x11_ = *x11;
        XSync(x11_.display, False);
        SDL_PumpEvents();
        window_->drawIfShownUndrawn();
        return window_.get();
    }

    Color shownAt(int x, int y) { return serverPixel(x11_, x, y); }

    TopLevelSurface content_{Size{40, 30}, 0};
    std::unique_ptr<DesktopWindow> window_;
    X11Handles x11_;
};

TEST_F(DesktopWindowExposureTest, OnlyTheUncoveredContentPixelsAreDrawnAgain) {
    ASSERT_NE(openWindow(), nullptr);
    DesktopWindow& window = *window_;
    ASSERT_NE(window.x11Window(), 0u);
    ASSERT_EQ(shownAt(0, 0), Old);
    // The content changed behind the desktop's back; then pixels 11..14 x 21..22 were
    // uncovered, which at scale 2 are content pixels 5..7 x 10..11.
    content_.client().fill(New);
    window.noteExposedArea(Rect{11, 21, 15, 23});
    window.exposed();
    EXPECT_TRUE(window.drawIfShownUndrawn());
    EXPECT_EQ(shownAt(10, 20), New) << "the whole content pixel around the uncovered one";
    EXPECT_EQ(shownAt(15, 23), New);
    EXPECT_EQ(shownAt(9, 20), Old);
    EXPECT_EQ(shownAt(16, 20), Old);
    EXPECT_EQ(shownAt(10, 24), Old);
    EXPECT_FALSE(window.drawIfShownUndrawn()) << "nothing more is owed";
}

TEST_F(DesktopWindowExposureTest, AnUncoveringWithoutItsAreaDrawsEverything) {
    ASSERT_NE(openWindow(), nullptr);
    DesktopWindow& window = *window_;
    content_.client().fill(New);
    window.exposed();
    EXPECT_TRUE(window.drawIfShownUndrawn());
    EXPECT_EQ(shownAt(0, 0), New);
    EXPECT_EQ(shownAt(79, 59), New);
}

struct NumberedExposureCase {
    const char* name;
    bool beforeTheDrawing; // reported by the server before the window's whole drawing began
    bool drawnAgain;
};

class NumberedExposure : public DesktopWindowExposureTest,
                         public ::testing::WithParamInterface<NumberedExposureCase> {};

TEST_P(NumberedExposure, IsDrawnAgainOnlyWhenReportedAfterTheWindowWasDrawnWhole) {
    const NumberedExposureCase& c = GetParam();
    ASSERT_NE(openWindow(), nullptr);
    DesktopWindow& window = *window_;
    content_.client().fill(New);
    // openWindow drew the whole window (through xcb, whose requests Xlib counts only once it
    // makes one of its own): the server has handled it all once a round trip returns.
    XSync(x11_.display, False);
    const auto afterRequest = static_cast<std::uint32_t>(
        c.beforeTheDrawing ? LastKnownRequestProcessed(x11_.display) - 100
                           : LastKnownRequestProcessed(x11_.display));
    window.noteExposedArea(Rect{0, 0, 80, 60}, afterRequest);
    window.exposed();
    EXPECT_EQ(window.drawIfShownUndrawn(), c.drawnAgain);
    EXPECT_EQ(shownAt(0, 0), c.drawnAgain ? New : Old);
    EXPECT_EQ(shownAt(79, 59), c.drawnAgain ? New : Old);
}

INSTANTIATE_TEST_SUITE_P(Exposures, NumberedExposure,
                         ::testing::Values(NumberedExposureCase{"BeforeTheDrawing", true, false},
                                           NumberedExposureCase{"AfterIt", false, true}),
                         [](const ::testing::TestParamInfo<NumberedExposureCase>& info) {
                             return info.param.name;
                         });

TEST_F(DesktopWindowExposureTest, AFreshWindowOwesOnlyWhatTheLayersPresentsDidNotReach) {
    ASSERT_NE(openWindow(), nullptr);
    DesktopWindow& window = *window_;
    // A new surface of the same size: nothing of ours on it. The layer presents the top ten
    // content rows (desktop rows 0 to 19) in the new colour, then changes the content again.
    content_.client().fill(New);
    window.contentSizeIfResizedByUser(Size{80, 60});
    window.present(Rect{0, 0, 40, 10});
    constexpr Color Later = 0x800080;
    content_.client().fill(Later);
    EXPECT_TRUE(window.drawIfShownUndrawn()) << "the rows the present did not reach";
    EXPECT_EQ(shownAt(0, 19), New) << "presented rows are not sent again";
    EXPECT_EQ(shownAt(79, 19), New);
    EXPECT_EQ(shownAt(0, 20), Later);
    EXPECT_EQ(shownAt(79, 59), Later);
    EXPECT_FALSE(window.drawIfShownUndrawn()) << "nothing more is owed";
}

TEST_F(DesktopWindowExposureTest, TheServersExposeEventNamesItsWindowAndArea) {
    SDL_SysWMmsg message{};
    message.subsystem = SDL_SYSWM_X11;
    message.msg.x11.event.type = Expose;
    message.msg.x11.event.xexpose.window = 77;
    message.msg.x11.event.xexpose.x = 3;
    message.msg.x11.event.xexpose.y = 4;
    message.msg.x11.event.xexpose.width = 10;
    message.msg.x11.event.xexpose.height = 20;
    const auto exposure = x11ExposureOf(message);
    ASSERT_TRUE(exposure);
    EXPECT_EQ(exposure->window, 77u);
    EXPECT_EQ(exposure->area, (Rect{3, 4, 13, 24}));
    message.msg.x11.event.type = ButtonPress;
    EXPECT_FALSE(x11ExposureOf(message));
}

} // namespace
} // namespace platform::sdl
