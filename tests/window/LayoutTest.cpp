// Table positions from the system font and screen size, and the main window's place.
#include "window/Layout.h"

#include <gtest/gtest.h>

namespace mero {
namespace {

// A 16-pixel system font with plausible extents, on a screen tall enough.
LayoutMetrics sixteenPixelFont(std::int16_t fullScreenHeight = 480) {
    // Uses C++20 designated initializers, whose order must follow the struct's declaration order.
    return LayoutMetrics{.fontHeight = 16,
                         .cardsText = {72, 16},
                         .timeText = {120, 16},
                         .noticeText = {264, 16},
                         .fullScreenHeight = fullScreenHeight};
}

// SM_CXFRAME/SM_CYFRAME 4, SM_CYSIZE 20, SM_CYMENU 20 on a 640 × 480 screen.
ScreenMetrics vgaScreen() {
    return ScreenMetrics{.frameWidth = 4,
                         .frameHeight = 4,
                         .captionHeight = 20,
                         .menuHeight = 20,
                         .fullScreenWidth = 640,
                         .fullScreenHeight = 460};
}

// The client area is the window less a frame on each side: 522 − 2 × 4 = 514.
int clientWidth(const WindowPlacement& placement, const ScreenMetrics& screen) {
    return placement.width - 2 * screen.frameWidth;
}

// The window less both frames, the caption and the menu: 425 − 8 − 20 − 20 = 377.
int clientHeight(const WindowPlacement& placement, const ScreenMetrics& screen) {
    return placement.height - 2 * screen.frameHeight - screen.captionHeight - screen.menuHeight;
}

TEST(Layout, SixteenPixelFontGivesTheWorkedExample) {
    Layout layout;
    // Set beforehand to show that computeLayout leaves the hint window's size alone.
    layout.hintWidth = 123; // owned by the hint window: left alone
    layout.hintHeight = 45;
    computeLayout(layout, sixteenPixelFont());

    // topRow 24 is the font height plus half of it, as in the font-height cases below.
    EXPECT_EQ(layout.topRow, 24);
    EXPECT_EQ(layout.leftMargin, 15);
    EXPECT_EQ(layout.foundationGeometry.x, 159);
    EXPECT_EQ(layout.foundationGeometry.y, 24);
    EXPECT_EQ(layout.wasteGeometry.x, 92);
    EXPECT_EQ(layout.wasteGeometry.y, 117);
    EXPECT_EQ(layout.wasteGeometry.dx, 0);
    EXPECT_EQ(layout.wasteGeometry.dy, 15);
    EXPECT_EQ(layout.upturnedGeometry.x, 15);
    EXPECT_EQ(layout.upturnedGeometry.y, 161);
    EXPECT_EQ(layout.stockGeometry.x, 15);
    EXPECT_EQ(layout.stockGeometry.y, 269);
    EXPECT_EQ(layout.stockGeometry.dy, 0);
    EXPECT_EQ(layout.cardsField.x, 15);
    EXPECT_EQ(layout.cardsField.y, 253);
    EXPECT_EQ(layout.cardsField.width, 72);
    EXPECT_EQ(layout.timeField.x, 15);
    EXPECT_EQ(layout.timeField.y, 2);
    EXPECT_EQ(layout.timeField.width, 120);
    EXPECT_EQ(layout.timeField.height, 16);
    EXPECT_EQ(layout.noticeField.y, 2);
    EXPECT_EQ(layout.gameOverX, 190);
    EXPECT_EQ(layout.gameOverY, 160);
    EXPECT_EQ(layout.hintWidth, 123);
    EXPECT_EQ(layout.hintHeight, 45);

    // With this font the client area comes out 514 wide and 377 high.
    const ScreenMetrics screen = vgaScreen();
    const WindowPlacement placement = computeWindowPlacement(layout, screen);
    EXPECT_EQ(clientWidth(placement, screen), 514);
    EXPECT_EQ(clientHeight(placement, screen), 377);
}

// At a height of 300, the stock's bottom at 269 + 88 overflows by 57. The stock, the upturned pile
// and the Cards field move up by 57 + 24 = 81, while the foundations, waste piles and time field
// stay.
TEST(Layout, AShortScreenMovesOnlyTheLowerLeftGroupUp) {
    Layout layout;
    computeLayout(layout, sixteenPixelFont(300));
    EXPECT_EQ(layout.stockGeometry.y, 188);
    EXPECT_EQ(layout.upturnedGeometry.y, 80);
    EXPECT_EQ(layout.cardsField.y, 172);
    EXPECT_EQ(layout.topRow, 24);
    EXPECT_EQ(layout.wasteGeometry.y, 117);
    EXPECT_EQ(layout.foundationGeometry.y, 24);
    EXPECT_EQ(layout.timeField.y, 2);

    const ScreenMetrics screen = vgaScreen();
    // The client height drops by the same 81, from 377 to 296.
    EXPECT_EQ(clientHeight(computeWindowPlacement(layout, screen), screen), 296);
}

// At 357 the stock's bottom edge just fits and nothing moves; one pixel less moves the group up by
// that pixel plus topRow.
TEST(Layout, TheSqueezeStartsOnePixelBelowTheStocksBottomEdge) {
    Layout fits;
    computeLayout(fits, sixteenPixelFont(269 + 88));
    EXPECT_EQ(fits.stockGeometry.y, 269);
    EXPECT_EQ(fits.upturnedGeometry.y, 161);
    EXPECT_EQ(fits.cardsField.y, 253);

    Layout squeezed;
    computeLayout(squeezed, sixteenPixelFont(269 + 88 - 1));
    const int jump = 1 + 24; // one pixel plus topRow
    EXPECT_EQ(squeezed.stockGeometry.y, 269 - jump);
    EXPECT_EQ(squeezed.upturnedGeometry.y, 161 - jump);
    EXPECT_EQ(squeezed.cardsField.y, 253 - jump);
}

struct NoticeCase {
    std::int16_t width;
    std::int16_t x;
};

class NoticePlace : public testing::TestWithParam<NoticeCase> {};

// The notice is centred on x 290. Width 264 gives 290 − 132 = 158, and 265 also gives 158 because
// half is rounded down. Width 397 gives 92, the first waste pile's x, and width 0 gives 290.
TEST_P(NoticePlace, IsCentredOverTheSixWasteColumns) {
    LayoutMetrics metrics = sixteenPixelFont();
    metrics.noticeText = {GetParam().width, 16};
    Layout layout;
    computeLayout(layout, metrics);
    EXPECT_EQ(layout.noticeField.x, GetParam().x);
    EXPECT_EQ(layout.noticeField.width, GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Widths, NoticePlace,
                         testing::Values(NoticeCase{264, 158}, NoticeCase{265, 158},
                                         NoticeCase{397, 92}, NoticeCase{0, 290}));

struct FontCase {
    std::int16_t height;
    std::int16_t topRow;
    std::int16_t stockY;
};

class FontHeight : public testing::TestWithParam<FontCase> {};

// A screen height of 2000 keeps the squeeze out of these cases. In each case topRow is h plus half
// of h (16 → 24, 13 → 19, 20 → 30). By the formula below, h = 16 gives 24 + 93 + 44 + 88 + 16 + 4
// = 269.
TEST_P(FontHeight, SetsTheVerticalSpacing) {
    LayoutMetrics metrics = sixteenPixelFont(2000);
    metrics.fontHeight = GetParam().height;
    Layout layout;
    computeLayout(layout, metrics);
    EXPECT_EQ(layout.topRow, GetParam().topRow);
    EXPECT_EQ(layout.wasteGeometry.y, GetParam().topRow + 93);
    EXPECT_EQ(layout.stockGeometry.y, GetParam().stockY);
    EXPECT_EQ(layout.cardsField.y, GetParam().stockY - GetParam().height);
}

// Stock y = topRow + 93 + 44 + 88 + h + h div 4.
INSTANTIATE_TEST_SUITE_P(Heights, FontHeight,
                         testing::Values(FontCase{16, 24, 269}, FontCase{13, 19, 260},
                                         FontCase{20, 30, 280}, FontCase{0, 0, 225}));

TEST(WindowPlacement, IsCentredOnAScreenThatHoldsIt) {
    Layout layout;
    computeLayout(layout, sixteenPixelFont());
    const WindowPlacement placement = computeWindowPlacement(layout, vgaScreen());
    // x = (640 − 522) / 2 = 59 and y = (460 + 20 − 425) / 2 = 27.
    EXPECT_FALSE(placement.useDefaultPosition);
    EXPECT_EQ(placement.width, 522);
    EXPECT_EQ(placement.height, 425);
    EXPECT_EQ(placement.x, (640 - 522) / 2);
    EXPECT_EQ(placement.y, (460 + 20 - 425) / 2);
}

// The window must be strictly narrower than the screen; at equal width the platform places it.
TEST(WindowPlacement, AWindowTooWideKeepsThePlatformsDefaultPosition) {
    Layout layout;
    computeLayout(layout, sixteenPixelFont());
    ScreenMetrics screen = vgaScreen();
    screen.fullScreenWidth = 522; // exactly as wide as the window
    const WindowPlacement placement = computeWindowPlacement(layout, screen);
    EXPECT_TRUE(placement.useDefaultPosition);
    EXPECT_EQ(placement.width, 522); // never shrunk
}

// An equal height counts as not fitting down: the window is still centred across at 59 but placed
// at y 0, and it keeps its full height.
TEST(WindowPlacement, AWindowThatFitsAcrossButNotDownIsPlacedAtTheTop) {
    Layout layout;
    computeLayout(layout, sixteenPixelFont());
    ScreenMetrics screen = vgaScreen();
    screen.fullScreenHeight = 405; // 405 + 20 equals the window's height
    const WindowPlacement placement = computeWindowPlacement(layout, screen);
    EXPECT_FALSE(placement.useDefaultPosition);
    EXPECT_EQ(placement.x, 59);
    EXPECT_EQ(placement.y, 0);
    EXPECT_EQ(placement.height, 425);
}

} // namespace
} // namespace mero
