// What the table shows: red cards with a black frame, the pile bases of the green table, the
// selection highlight that leaves no trace, and repainting only the piles it must.
#include "TableHarness.h"
#include "platform/drawing/BmpDecoder.h"
#include "platform/windows/WindowDC.h"

namespace mero::testing_support {
namespace {

class Picture : public TableHarness {
protected:
    // The card's bitmap as the window prepares it for drawing, loaded through a device context of
    // the window.
    platform::Bitmap cardAsDrawn(Card card) {
        platform::WindowDC dc = window().getDC();
        return window().loadCardBitmap(dc, card);
    }
    // The whole client area as it is drawn now.
    platform::Bitmap picture() { return harness().clientPicture(window()); }
};

// Skips the one-pixel border: for a width w, x runs from 1 to w - 2, so the frame's colour does
// not count.
bool holdsColour(const platform::Bitmap& bitmap, platform::Color colour) {
    for (int y = 1; y < bitmap.height() - 1; ++y) {
        for (int x = 1; x < bitmap.width() - 1; ++x) {
            if (bitmap.pixel(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

// Checks the outermost row and column on every side; one pixel of another colour fails it.
bool frameIs(const platform::Bitmap& bitmap, platform::Color colour) {
    for (int x = 0; x < bitmap.width(); ++x) {
        if (bitmap.pixel(x, 0) != colour || bitmap.pixel(x, bitmap.height() - 1) != colour) {
            return false;
        }
    }
    for (int y = 0; y < bitmap.height(); ++y) {
        if (bitmap.pixel(0, y) != colour || bitmap.pixel(bitmap.width() - 1, y) != colour) {
            return false;
        }
    }
    return true;
}

TEST_F(Picture, SevenOfHeartsIsRedOnWhiteWithABlackFrame) {
    start();
    // The resource itself has a red frame, so a black frame on the drawn card shows the window
    // recoloured it.
    ASSERT_TRUE(frameIs(platform::loadBitmap(20), platform::colors::Red))
        << "the resource's own frame is red";
    const platform::Bitmap seven = cardAsDrawn(20);
    EXPECT_TRUE(frameIs(seven, platform::colors::Black));
    EXPECT_TRUE(holdsColour(seven, platform::colors::Red));
    EXPECT_TRUE(holdsColour(seven, platform::colors::White));
    // With nothing black inside, only the frame was recoloured.
    EXPECT_FALSE(holdsColour(seven, platform::colors::Black)) << "nothing black inside";
}

TEST_F(Picture, SevenOfSpadesIsBlackOnWhiteWithABlackFrame) {
    start();
    const platform::Bitmap seven = cardAsDrawn(7);
    EXPECT_TRUE(frameIs(seven, platform::colors::Black));
    EXPECT_FALSE(holdsColour(seven, platform::colors::Red));
    // A black card is drawn exactly as its resource.
    EXPECT_TRUE(seven == platform::loadBitmap(7));
}

TEST_F(Picture, DrawnCardMatchesItsImageAtItsSlot) {
    // The stock lays the Seven of hearts (card 20) first, so the first turn puts it on the
    // upturned pile.
    start(stockTurning({20}));
    turnCard();
    const CardSlot slot = topSlot(table().upturned);
    const platform::Bitmap shown = picture();
    const platform::Bitmap seven = cardAsDrawn(20);
    // Samples every seventh row and every fifth column of the card against the screen at its slot.
    for (int y = 0; y < CardHeight; y += 7) {
        for (int x = 0; x < CardWidth; x += 5) {
            ASSERT_EQ(shown.pixel(slot.x + x, slot.y + y), seven.pixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(Picture, PileBasesOnTheGreenTableAreGreen) {
    start();
    const Pile upturned = table().upturned;
    // The base of an empty pile on the green table is the GPILE image, compared at point (30, 40).
    EXPECT_EQ(picture().pixel(upturned.x + 30, upturned.y + 40),
              platform::loadBitmap("GPILE").pixel(30, 40));
    // Only the pile base is swapped: a named back stays what it is.
    window().drawNamedImage("BACK1C", upturned.x, upturned.y);
    EXPECT_EQ(picture().pixel(upturned.x + 30, upturned.y + 40),
              platform::loadBitmap("BACK1C").pixel(30, 40));
}

TEST_F(Picture, SelectingAndClearingLeavesTheTableExactlyAsBefore) {
    start(stockTurning({30, 31}));
    turnOntoWaste(3);
    turnCard();
    const platform::Bitmap before = picture();
    // Selecting inverts the top card: its pixel becomes the earlier colour XOR 0xFFFFFF, so white
    // turns black.
    click(wastePoint(3));
    const CardSlot top = topSlot(table().wastePile(3));
    EXPECT_EQ(picture().pixel(top.x + 30, top.y + 40),
              before.pixel(top.x + 30, top.y + 40) ^ 0xFFFFFF);
    click(upturnedPoint()); // the selection moves to the upturned card
    click(upturnedPoint()); // and is cancelled
    EXPECT_EQ(table().selection, NothingSelected);
    // Selecting, moving the selection and cancelling it must leave the picture identical, pixel
    // for pixel.
    EXPECT_TRUE(picture() == before);
}

TEST_F(Picture, RepaintOfASelectedWastePileKeepsItsHighlight) {
    start(stockTurning({30, 31}));
    turnOntoWaste(2);
    turnOntoWaste(2);
    click(wastePoint(2));
    const platform::Bitmap selected = picture();
    const Pile waste = table().wastePile(2);
    // Uncovering only the pile's base redraws the whole pile, and the highlight with it.
    window().invalidate(platform::Rect{waste.x, waste.y, waste.x + 10, waste.y + 10}, true);
    harness().settle();
    EXPECT_TRUE(picture() == selected);
    // No rectangle means the whole window.
    window().invalidate(std::nullopt, true);
    harness().settle();
    EXPECT_TRUE(picture() == selected);
}

struct UpdateCase {
    const char* where;
    int left, top, right, bottom; // relative to foundation 1's origin
    bool redrawn;
};

class PaintedPiles : public Picture, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(PaintedPiles, OnlyPilesMeetingTheUpdateAreRedrawn) {
    start();
    const Pile foundation = table().foundation(1);
    // Magenta is painted straight onto foundation 1; if the pixel at (30, 40) is no longer
    // magenta, the paint redrew the pile.
    const platform::Color marker = platform::rgb(255, 0, 255);
    {
        platform::WindowDC dc = window().getDC();
        dc.fillRect(
            {foundation.x, foundation.y, foundation.x + CardWidth, foundation.y + CardHeight},
            platform::solidBrush(marker));
    }
    const UpdateCase& c = GetParam();
    // By these cases, areas starting at relative column 61 or row 87 meet the pile, and those
    // starting at column 62 or row 88 only touch it and must not redraw it.
    window().invalidate(platform::Rect{foundation.x + c.left, foundation.y + c.top,
                                       foundation.x + c.right, foundation.y + c.bottom},
                        false);
    harness().settle();
    const bool redrawn = picture().pixel(foundation.x + 30, foundation.y + 40) != marker;
    EXPECT_EQ(redrawn, c.redrawn) << c.where;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PaintedPiles,
    ::testing::Values(UpdateCase{"its last column", 61, 0, 70, 10, true},
                      UpdateCase{"touching its right edge", 62, 0, 70, 10, false},
                      UpdateCase{"its last row", 0, 87, 10, 95, true},
                      UpdateCase{"touching its bottom edge", 0, 88, 10, 95, false}));

TEST_F(Picture, GameOverPanelComesBackWithEveryPaint) {
    start();
    // Only the game-over flag is set; a small update elsewhere must still bring the panel back,
    // checked at its pixel (100, 5).
    changeGame([](GameState& game) { game.gameOver = true; });
    window().invalidate(platform::Rect{0, 0, 10, 10}, true);
    harness().settle();
    const Layout& layout = window().layout();
    EXPECT_EQ(picture().pixel(layout.gameOverX + 100, layout.gameOverY + 5),
              platform::loadBitmap("GAMEOVER").pixel(100, 5));
}

} // namespace
} // namespace mero::testing_support
