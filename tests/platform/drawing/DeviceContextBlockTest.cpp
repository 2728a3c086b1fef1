// Block operations on memory bitmaps: inversion, copies with raster operations, stretching,
// clipping and the dirty rectangle.
#include "platform/drawing/DeviceContext.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A surface whose every pixel differs, so a misplaced copy shows.
Bitmap patterned(int width, int height) {
    // Red follows the column, green the row and blue their product. For example, (2, 1) gives
    // rgb(17, 16, 2).
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.setPixel(x, y, rgb(x * 7 + 3, y * 11 + 5, (x * y) % 251));
    return bitmap;
}

TEST(InvertRectTest, TwiceRestoresTheSurfaceExactly) {
    Bitmap screen = patterned(120, 100);
    const Bitmap before = screen.clone();
    DeviceContext dc(screen);
    // Rects are left, top, right, bottom with right and bottom exclusive. Bottom 108 passes the
    // 100-row surface and is clipped.
    dc.invertRect({10, 20, 72, 108});
    // Inversion XORs the low 24 bits of each pixel.
    EXPECT_EQ(screen.pixel(10, 20), before.pixel(10, 20) ^ 0x00FFFFFF);
    EXPECT_EQ(screen.pixel(71, 99), before.pixel(71, 99) ^ 0x00FFFFFF);
    // Column 72 is the exclusive right edge and column 9 lies left of the rect, so neither
    // changes.
    EXPECT_EQ(screen.pixel(72, 20), before.pixel(72, 20));
    EXPECT_EQ(screen.pixel(9, 20), before.pixel(9, 20));
    dc.invertRect({10, 20, 72, 108});
    // XOR with the same mask twice gives back every pixel.
    EXPECT_EQ(screen, before);
}

TEST(BitBltTest, SrcAndOfBorderMaskGivesBlackFrameAndKeepsInside) {
    Bitmap card(62, 88, colors::Red);
    Bitmap border(62, 88, colors::Black);
    DeviceContext maskDc(border);
    // This leaves a one-pixel black frame: columns 0 and 61, rows 0 and 87.
    maskDc.fillRect({1, 1, 61, 87}, solidBrush(colors::White));
    DeviceContext cardDc(card);
    // ANDing with the black frame turns card pixels black, while ANDing with the white inside
    // leaves them red. This is how the card gets its outline.
    cardDc.bitBlt(0, 0, 62, 88, maskDc, 0, 0, RasterOp::SrcAnd);
    for (const Point frame :
         {Point{0, 0}, Point{61, 0}, Point{0, 87}, Point{61, 87}, Point{30, 0}, Point{0, 40}})
        EXPECT_EQ(card.pixel(frame.x, frame.y), colors::Black) << frame.x << "," << frame.y;
    for (const Point inside : {Point{1, 1}, Point{60, 86}, Point{30, 40}})
        EXPECT_EQ(card.pixel(inside.x, inside.y), colors::Red) << inside.x << "," << inside.y;
}

TEST(BitBltTest, CopyIntoMemoryBitmapAndBackIsExact) {
    Bitmap screen = patterned(200, 150);
    const Bitmap original = screen.clone();
    DeviceContext screenDc(screen);
    Bitmap saveUnder(62, 88, colors::Black);
    DeviceContext saveDc(saveUnder);
    // Destination x, y, width, height, then the source context and the source x, y.
    saveDc.bitBlt(0, 0, 62, 88, screenDc, 67, 24, RasterOp::SrcCopy);
    EXPECT_EQ(saveUnder.pixel(0, 0), original.pixel(67, 24));
    // The last saved pixel (61, 87) comes from (67 + 61, 24 + 87) = (128, 111).
    EXPECT_EQ(saveUnder.pixel(61, 87), original.pixel(128, 111));
    // With right and bottom exclusive, this covers exactly the saved 62 x 88 area, so the restore
    // below must replace every pixel of it.
    screenDc.fillRect({67, 24, 129, 112}, solidBrush(colors::DarkGreen));
    screenDc.bitBlt(67, 24, 62, 88, saveDc, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(screen, original);
}

TEST(BitBltTest, OverlappingCopyWithinOneSurfaceReadsBeforeWriting) {
    Bitmap screen = patterned(40, 10);
    const Bitmap original = screen.clone();
    DeviceContext dc(screen);
    // Source and destination are the same bitmap, shifted right by 5. A left-to-right copy in
    // place would read columns already overwritten and repeat the first five columns.
    dc.bitBlt(5, 0, 30, 10, screen, 0, 0, RasterOp::SrcCopy);
    for (int x = 5; x < 35; ++x)
        EXPECT_EQ(screen.pixel(x, 3), original.pixel(x - 5, 3)) << x;
}

TEST(ClippingTest, DrawingAtNegativeCoordinatesKeepsOnlyTheVisiblePart) {
    Bitmap screen(50, 40, colors::White);
    DeviceContext dc(screen);
    const Bitmap card(62, 88, colors::Blue);
    // Only the card's last 2 columns and 8 rows land on the surface: -60 + 62 = 2 and -80 + 88 =
    // 8.
    dc.bitBlt(-60, -80, 62, 88, card, 0, 0, RasterOp::SrcCopy);
    // Clipped to columns 45 to 49 and rows 35 to 39.
    dc.fillRect({45, 35, 90, 90}, solidBrush(colors::Red));
    // This rect lies wholly off the surface and must change nothing.
    dc.invertRect({-100, -100, -50, -50});
    EXPECT_EQ(screen.pixel(0, 0), colors::Blue);
    EXPECT_EQ(screen.pixel(1, 7), colors::Blue);
    EXPECT_EQ(screen.pixel(2, 0), colors::White);
    EXPECT_EQ(screen.pixel(0, 8), colors::White);
    EXPECT_EQ(screen.pixel(49, 39), colors::Red);
    EXPECT_EQ(screen.pixel(44, 39), colors::White);
    // Unlike Bitmap::pixel, a read outside the context returns ClrInvalid instead of aborting.
    EXPECT_EQ(dc.getPixel(-1, 0), DeviceContext::ClrInvalid);
    EXPECT_EQ(dc.getPixel(50, 0), DeviceContext::ClrInvalid);
}

TEST(ClippingTest, ChildContextDrawsAtItsOriginAndStaysInsideItsClip) {
    Bitmap surface(100, 80, colors::White);
    // A child window at (30, 20), 40 x 25, inside its top-level window's surface.
    DeviceContext child(surface, {30, 20}, {30, 20, 70, 45});
    // In surface coordinates this rect spans (25, 15) to (130, 120), and the clip cuts it to (30,
    // 20, 70, 45).
    child.fillRect({-5, -5, 100, 100}, solidBrush(colors::DarkBlue));
    child.setPixel(0, 0, colors::Red);
    EXPECT_EQ(surface.pixel(30, 20), colors::Red);
    EXPECT_EQ(surface.pixel(69, 44), colors::DarkBlue);
    EXPECT_EQ(surface.pixel(29, 20), colors::White);
    EXPECT_EQ(surface.pixel(70, 44), colors::White);
    EXPECT_EQ(surface.pixel(69, 45), colors::White);
    EXPECT_EQ(child.getPixel(0, 0), colors::Red);
    // The clip box is reported in the child's own coordinates: the clip rect minus the origin.
    EXPECT_EQ(child.clipBox(), (Rect{0, 0, 40, 25}));
    // The dirty rect is kept in surface coordinates.
    EXPECT_EQ(child.dirtyRect(), (Rect{30, 20, 70, 45}));
}

TEST(ClippingTest, ReadingFromAChildContextUsesItsOrigin) {
    Bitmap surface = patterned(100, 80);
    const DeviceContext child(surface, {30, 20}, {30, 20, 70, 45});
    Bitmap copy(4, 4);
    DeviceContext copyDc(copy);
    // Source point (1, 2) in the child is surface (31, 22), and the 4 x 4 block ends at (34, 25).
    copyDc.bitBlt(0, 0, 4, 4, child, 1, 2, RasterOp::SrcCopy);
    EXPECT_EQ(copy.pixel(0, 0), surface.pixel(31, 22));
    EXPECT_EQ(copy.pixel(3, 3), surface.pixel(34, 25));
}

TEST(StretchBltTest, DoublingRepeatsEachPixelAndHalvingTakesNearest) {
    Bitmap source(3, 2);
    const Color c[2][3] = {{colors::Red, colors::Green, colors::Blue},
                           {colors::Black, colors::White, colors::Yellow}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            source.setPixel(x, y, c[y][x]);
    Bitmap doubled(6, 4);
    DeviceContext dc(doubled);
    // Each destination pixel (x, y) takes source (x / 2, y / 2).
    dc.stretchBlt(0, 0, 6, 4, source, 0, 0, 3, 2);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(doubled.pixel(x, y), c[y / 2][x / 2]) << x << "," << y;

    Bitmap halved(3, 2);
    DeviceContext halfDc(halved);
    // Each 2 x 2 block of the doubled picture holds one colour, so whichever pixel of a block the
    // halving picks, the source comes back.
    halfDc.stretchBlt(0, 0, 3, 2, doubled, 0, 0, 6, 4);
    EXPECT_EQ(halved, source);
}

TEST(StretchBltTest, OneToOneIsAPlainCopy) {
    const Bitmap source = patterned(21, 13);
    Bitmap target(21, 13);
    DeviceContext dc(target);
    dc.stretchBlt(0, 0, 21, 13, source, 0, 0, 21, 13);
    EXPECT_EQ(target, source);
}

TEST(DirtyRectTest, CoversEverythingDrawnAndNothingClippedAway) {
    Bitmap screen(100, 100, colors::White);
    DeviceContext dc(screen);
    EXPECT_TRUE(dc.dirtyRect().isEmpty());
    dc.invertRect({10, 10, 20, 20});
    dc.setPixel(50, 60, colors::Black);
    dc.fillRect({90, -10, 130, 5}, solidBrush(colors::Red));
    EXPECT_EQ(dc.dirtyRect(), (Rect{10, 0, 100, 61}));
    dc.resetDirtyRect();
    dc.invertRect({-30, -30, -1, -1});
    EXPECT_TRUE(dc.dirtyRect().isEmpty());
}

} // namespace
} // namespace platform
