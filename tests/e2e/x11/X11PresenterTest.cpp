// The X11 presenter's pictures as the X server holds them afterwards: whole and partial
// areas, enlarged, sent in several bands and columns, and the white beyond the content.
#include "platform/sdl/X11Presenter.h"

#include "X11TestDisplay.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/windows/TopLevelSurface.h"

namespace platform::sdl {
namespace {

// A colour of its own for every content pixel, so a misplaced pixel shows.
Color patternAt(int x, int y) {
    return static_cast<Color>((x & 0xFF) | ((y & 0xFF) << 8) | (((x * 7 + y * 3) & 0xFF) << 16));
}

class X11PresenterTest : public X11DisplayTest {
protected:
    void closeWindows() override {
        presenter_.reset();
        window_.reset();
    }

    // A shown window of the given desktop size and its presenter; null when the window is
    // not on X11 or has no presenter.
    X11Presenter* openWindow(Size pixels) {
        window_.reset(SDL_CreateWindow("presenter", 0, 0, pixels.cx, pixels.cy, SDL_WINDOW_SHOWN));
        const auto handles = x11HandlesOf(window_.get());
        if (!handles) {
            return nullptr;
        }
        x11_ = *handles;
        XSync(x11_.display, False);
        SDL_PumpEvents();
        presenter_ = x11PresenterFor(window_.get());
        return presenter_.get();
    }

    // Checks every desktop pixel of a content area against the content at `scale`.
    void expectShown(const Rect& area, int scale, Color (*expected)(int, int)) {
        const XImagePtr image = serverImage(x11_, Rect{area.left * scale, area.top * scale,
                                                       area.right * scale, area.bottom * scale});
        ASSERT_TRUE(image);
        int wrong = 0;
        for (int y = 0; y < area.height() * scale && wrong < 5; ++y) {
            for (int x = 0; x < area.width() * scale && wrong < 5; ++x) {
                const Color shown = layerColorAt(*image, x, y);
                const Color wanted = expected(area.left + x / scale, area.top + y / scale);
                if (shown != wanted) {
                    ++wrong;
                    ADD_FAILURE() << "desktop pixel " << area.left * scale + x << ","
                                  << area.top * scale + y << " is " << std::hex << shown << ", not "
                                  << wanted;
                }
            }
        }
    }

    static TopLevelSurface patternContent(Size size) {
        TopLevelSurface content(size, 0);
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x) {
                content.client().setPixel(x, y, patternAt(x, y));
            }
        }
        return content;
    }

    SdlWindowPtr window_;
    X11Handles x11_;
    std::unique_ptr<X11Presenter> presenter_;
};

struct WholeCase {
    const char* name;
    Size content;
    int scale;
};

void PrintTo(const WholeCase& given, std::ostream* out) {
    *out << given.name;
}

class X11PresenterWhole : public X11PresenterTest, public testing::WithParamInterface<WholeCase> {};

// A picture of 300 x 200 needs several bands; one enlarged eight times does not fit a
// single row of content in a request and goes in columns too.
TEST_P(X11PresenterWhole, ShowsEveryPixelInPlace) {
    const WholeCase& given = GetParam();
    const TopLevelSurface content = patternContent(given.content);
    X11Presenter* presenter =
        openWindow({given.content.cx * given.scale, given.content.cy * given.scale});
    ASSERT_NE(presenter, nullptr);
    const Rect whole{0, 0, given.content.cx, given.content.cy};
    presenter->present(content, whole, given.scale);
    expectShown(whole, given.scale, patternAt);
}

INSTANTIATE_TEST_SUITE_P(Sizes, X11PresenterWhole,
                         testing::Values(WholeCase{"OneBand", {40, 30}, 1},
                                         WholeCase{"ManyBands", {300, 200}, 1},
                                         WholeCase{"Doubled", {120, 90}, 2},
                                         WholeCase{"Columns", {300, 40}, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(X11PresenterTest, APartialAreaChangesOnlyItsPixels) {
    TopLevelSurface content = patternContent({60, 40});
    X11Presenter* presenter = openWindow({120, 80});
    ASSERT_NE(presenter, nullptr);
    presenter->present(content, Rect{0, 0, 60, 40}, 2);
    content.client().fill(0x00FF00);
    presenter->present(content, Rect{10, 5, 20, 12}, 2);
    expectShown(Rect{10, 5, 20, 12}, 2, [](int, int) -> Color { return 0x00FF00; });
    expectShown(Rect{0, 0, 60, 5}, 2, patternAt);
    expectShown(Rect{20, 5, 60, 40}, 2, patternAt);
}

TEST_F(X11PresenterTest, TheWindowBeyondTheContentIsWhite) {
    const TopLevelSurface content = patternContent({50, 30});
    X11Presenter* presenter = openWindow({90, 70});
    ASSERT_NE(presenter, nullptr);
    presenter->present(content, Rect{0, 0, 50, 30}, 1);
    presenter->whitenBeyond({50, 30}, {90, 70});
    EXPECT_EQ(serverPixel(x11_, 89, 10), 0xFFFFFFu);
    EXPECT_EQ(serverPixel(x11_, 10, 69), 0xFFFFFFu);
    EXPECT_EQ(serverPixel(x11_, 89, 69), 0xFFFFFFu);
    expectShown(Rect{0, 0, 50, 30}, 1, patternAt);
}

} // namespace
} // namespace platform::sdl
