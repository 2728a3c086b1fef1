// Rectangles with pens of any width, polylines and the selection guards.
#include "platform/drawing/DeviceContext.h"

#include <array>
#include <gtest/gtest.h>

namespace platform {
namespace {

// Pixels of the colour c inside the rectangle r.
int countInside(const Bitmap& bitmap, const Rect& r, Color c) {
    // Right and bottom are exclusive. r must lie inside the bitmap, because pixel() aborts outside
    // it.
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += bitmap.pixel(x, y) == c ? 1 : 0;
    return n;
}

TEST(RectangleTest, WidthTwoPenOverSixtyThreeByEightyNineCoversTheWholeCard) {
    const Color table = colors::DarkGreen;
    Bitmap screen(200, 200, colors::White);
    DeviceContext dc(screen);
    dc.bitBlt(67, 24, 62, 88, Bitmap(62, 88, colors::Red), 0, 0, RasterOp::SrcCopy);
    SelectedPen pen(dc, solidPen(table, 2));
    SelectedBrush brush(dc, solidBrush(table));
    dc.setDrawMode(DrawMode::CopyPen);
    // Right and bottom are one past the card's exclusive edges 129 and 112. The count below checks
    // that every one of the card's 62 x 88 pixels becomes table colour.
    dc.rectangle(67, 24, 67 + 63, 24 + 89);
    EXPECT_EQ(countInside(screen, {67, 24, 129, 112}, table), 62 * 88);
}

TEST(RectangleTest, OnePixelPenOutlinesUpToRightAndBottomMinusOne) {
    Bitmap screen(20, 20, colors::White);
    DeviceContext dc(screen);
    dc.setPen(solidPen(colors::Black));
    dc.setBrush(solidBrush(colors::Yellow));
    // With a one-pixel pen, the outline runs along columns 2 and 9 and rows 3 and 7. The brush
    // fills the 6 x 3 inside between them.
    dc.rectangle(2, 3, 10, 8);
    EXPECT_EQ(screen.pixel(2, 3), colors::Black);
    EXPECT_EQ(screen.pixel(9, 7), colors::Black);
    EXPECT_EQ(screen.pixel(10, 7), colors::White);
    EXPECT_EQ(screen.pixel(9, 8), colors::White);
    EXPECT_EQ(countInside(screen, {3, 4, 9, 7}, colors::Yellow), 6 * 3);
}

TEST(RectangleTest, NullBrushLeavesTheInsideAndNullPenFillsOnePixelShort) {
    Bitmap screen(20, 20, colors::White);
    DeviceContext dc(screen);
    dc.setBrush(nullBrush());
    dc.rectangle(0, 0, 10, 10);
    // The outline of 0..9 leaves the 8 x 8 inside, 64 pixels, untouched.
    EXPECT_EQ(countInside(screen, {1, 1, 9, 9}, colors::White), 64);
    dc.setPen(nullPen());
    dc.setBrush(solidBrush(colors::Blue));
    dc.rectangle(10, 10, 20, 20);
    // Without a pen, the fill covers 10..18 each way, 9 x 9 = 81 pixels, so column 19 and row 19
    // stay white.
    EXPECT_EQ(countInside(screen, {10, 10, 20, 20}, colors::Blue), 81);
    EXPECT_EQ(screen.pixel(19, 19), colors::White);
}

TEST(PolylineTest, LastPointIsNotDrawn) {
    Bitmap screen(20, 20, colors::White);
    DeviceContext dc(screen);
    dc.setPen(solidPen(colors::DarkGray));
    // The shadow line of a raised button face: down the right edge, then along the bottom.
    const std::array<Point, 3> shadow{Point{16, 2}, Point{16, 12}, Point{1, 12}};
    // Each segment leaves out its end point. The first draws rows 2 to 11 (10 pixels), and the
    // second draws from the corner (16, 12) left to column 2 (15 pixels).
    dc.polyline(shadow);
    EXPECT_EQ(screen.pixel(16, 2), colors::DarkGray);
    EXPECT_EQ(screen.pixel(16, 12), colors::DarkGray);
    EXPECT_EQ(screen.pixel(2, 12), colors::DarkGray);
    EXPECT_EQ(screen.pixel(1, 12), colors::White);
    EXPECT_EQ(countInside(screen, screen.bounds(), colors::DarkGray), 10 + 15);
}

TEST(PolylineTest, NullPenDrawsNothing) {
    Bitmap screen(10, 10, colors::White);
    DeviceContext dc(screen);
    dc.setPen(nullPen());
    const std::array<Point, 2> line{Point{0, 0}, Point{9, 9}};
    dc.polyline(line);
    EXPECT_EQ(countInside(screen, screen.bounds(), colors::White), 100);
}

TEST(SelectionGuardTest, RestoresPenBrushAndFontOnScopeExit) {
    Bitmap screen(4, 4);
    DeviceContext dc(screen);
    // Capture the default selections so they can be compared after the guards go out of scope.
    const Pen pen = dc.pen();
    const Brush brush = dc.brush();
    const Font font = dc.font();
    {
        SelectedPen selectedPen(dc, solidPen(colors::Red, 2));
        SelectedBrush selectedBrush(dc, nullBrush());
        SelectedFont selectedFont(dc, Font::systemFixed());
        EXPECT_EQ(dc.pen(), solidPen(colors::Red, 2));
        // textFace() must report the selected font's face name.
        EXPECT_EQ(dc.textFace(), Font::systemFixed().faceName());
    }
    // The guards' destructors must put back exactly what was selected before.
    EXPECT_EQ(dc.pen(), pen);
    EXPECT_EQ(dc.brush(), brush);
    EXPECT_EQ(dc.font(), font);
}

} // namespace
} // namespace platform
