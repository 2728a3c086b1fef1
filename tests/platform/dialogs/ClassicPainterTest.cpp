// The classic look on memory bitmaps: the push button's outline, bevel and pressed state, the
// dotted focus rectangle, and the caption.
#include "platform/drawing/ClassicPainter.h"

#include <gtest/gtest.h>

namespace platform::classic {
namespace {

constexpr Color Face = colors::White; // what the button is drawn over
// A 60 by 24 box at the bitmap's origin, so the last pixel is at (59, 23).
const Rect Button{0, 0, 60, 24};

// The bitmap is filled with Face first and the label is empty, so every pixel the tests read comes
// from the outline, the bevel or the face, never from text.
Bitmap drawnButton(ButtonLook look) {
    Bitmap bitmap(Button.width(), Button.height(), Face);
    DeviceContext dc(bitmap);
    drawPushButton(dc, Button, "", look);
    return bitmap;
}

// The outline skips the four corner pixels: (0, 0) and (59, 23) keep the background while the
// pixels next to them are frame coloured.
TEST(ClassicButton, OutlineLeavesTheCornerPixelsOut) {
    const Bitmap button = drawnButton({});
    EXPECT_EQ(button.pixel(0, 0), Face);
    EXPECT_EQ(button.pixel(59, 23), Face);
    EXPECT_EQ(button.pixel(1, 0), WindowFrame);
    EXPECT_EQ(button.pixel(0, 1), WindowFrame);
    EXPECT_EQ(button.pixel(58, 23), WindowFrame);
}

// Row 1 and column 1 are just inside the outline; row 22 and column 58 are its bottom and right
// inner edges; (30, 12) is the middle of the face.
TEST(ClassicButton, RaisedButtonHasHighlightAboveAndShadowBelow) {
    const Bitmap button = drawnButton({});
    EXPECT_EQ(button.pixel(10, 1), ButtonHighlight);
    EXPECT_EQ(button.pixel(1, 10), ButtonHighlight);
    EXPECT_EQ(button.pixel(10, 22), ButtonShadow);
    EXPECT_EQ(button.pixel(58, 10), ButtonShadow);
    EXPECT_EQ(button.pixel(30, 12), ButtonFace);
}

// The default button's outline gains a second ring on row 1, which pushes the highlight one pixel
// inward to row 2.
TEST(ClassicButton, DefaultButtonHasATwoPixelOutline) {
    const Bitmap plain = drawnButton({});
    const Bitmap byDefault = drawnButton({.isDefault = true});
    EXPECT_NE(plain.pixel(10, 1), WindowFrame);
    EXPECT_EQ(byDefault.pixel(10, 1), WindowFrame);
    EXPECT_EQ(byDefault.pixel(1, 10), WindowFrame);
    EXPECT_EQ(byDefault.pixel(10, 2), ButtonHighlight);
}

// When pressed, row 1 turns to shadow and both row 2 and the bottom inner row 22 show plain face,
// with no highlight anywhere.
TEST(ClassicButton, PressedButtonLosesItsHighlight) {
    const Bitmap pressed = drawnButton({.pressed = true});
    EXPECT_EQ(pressed.pixel(10, 1), ButtonShadow);
    EXPECT_EQ(pressed.pixel(10, 2), ButtonFace);
    EXPECT_EQ(pressed.pixel(10, 22), ButtonFace);
}

// Dots start at the rectangle's corner (2, 2) and alternate along the edge; drawing the same
// rectangle again inverts the same pixels back, so the bitmap equals a fresh white one.
TEST(ClassicFocus, DottedRectangleInvertsEveryOtherPixelAndUndoesItself) {
    Bitmap bitmap(20, 10, colors::White);
    DeviceContext dc(bitmap);
    drawFocusRect(dc, Rect{2, 2, 12, 8});
    EXPECT_EQ(bitmap.pixel(2, 2), colors::Black);
    EXPECT_EQ(bitmap.pixel(3, 2), colors::White);
    EXPECT_EQ(bitmap.pixel(4, 2), colors::Black);
    EXPECT_EQ(bitmap.pixel(6, 5), colors::White); // inside is untouched
    drawFocusRect(dc, Rect{2, 2, 12, 8});
    EXPECT_EQ(bitmap, Bitmap(20, 10, colors::White));
}

// drawCaption returns the 19 by 19 square at the left end; the loops count title-coloured pixels
// to its right on rows 0 to 18, because row 19 holds the frame-coloured line.
TEST(ClassicCaption, NavyBarWithWhiteTitleAndALineUnderIt) {
    Bitmap bitmap(200, 20, colors::Black);
    DeviceContext dc(bitmap);
    const Rect box = drawCaption(dc, Rect{0, 0, 200, 20}, "Title", true);
    EXPECT_EQ(box, (Rect{0, 0, 19, 19}));
    EXPECT_EQ(bitmap.pixel(190, 5), ActiveCaption);
    EXPECT_EQ(bitmap.pixel(100, 19), WindowFrame);
    int white = 0;
    for (int x = 19; x < 200; ++x) {
        for (int y = 0; y < 19; ++y) {
            white += bitmap.pixel(x, y) == CaptionText ? 1 : 0;
        }
    }
    EXPECT_GT(white, 20);
}

} // namespace
} // namespace platform::classic
