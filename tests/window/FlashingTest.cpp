// A suggestion flashing when a move is taken back or the table is dealt again leaves no
// inverted card behind.
#include "TableHarness.h"
#include "platform/drawing/BmpDecoder.h"

namespace mero::testing_support {
namespace {

// Compares only the card-sized rectangle at the pile's own x and y, so it covers a pile's base
// position and not any fanned cards.
bool sameCard(const platform::Bitmap& a, const platform::Bitmap& b, const Pile& pile) {
    for (int y = pile.y; y < pile.y + CardHeight; ++y) {
        for (int x = pile.x; x < pile.x + CardWidth; ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

class FlashingInterrupted : public TableHarness {
protected:
    // The 2 of hearts turned: it fits foundation 1, and Suggest a Move shows the pair.
    void flashTheTurnedTwo() {
        start(stockTurning({15}));
        // Taken before the card is turned, as a picture that no flash has touched.
        dealt_ = harness().clientPicture(window());
        turnCard();
        harness().command(command::SuggestMove);
        // A failed ASSERT here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(window().flashing());
    }
    platform::Bitmap dealt_;
};

TEST_F(FlashingInterrupted, UndoRestoresThePairBeforeTakingTheCardBack) {
    flashTheTurnedTwo();
    // The 1200 wait lets any pending flash step run; after it, both piles must look as dealt, with
    // the card back in the stock.
    harness().command(command::Undo);
    EXPECT_FALSE(window().flashing());
    harness().wait(1200);
    const platform::Bitmap picture = harness().clientPicture(window());
    EXPECT_TRUE(sameCard(picture, dealt_, table().upturned));
    EXPECT_TRUE(sameCard(picture, dealt_, table().foundation(1)));
}

TEST_F(FlashingInterrupted, DifficultyChangeStopsTheFlashingBeforeTheRedeal) {
    flashTheTurnedTwo();
    // Switching to Intermediate redeals. After the wait, the upturned pile must show its empty
    // base and foundation 1 its own card, neither of them inverted.
    harness().command(command::Intermediate);
    harness().wait(1200);
    const platform::Bitmap picture = harness().clientPicture(window());
    const Pile upturned = table().upturned;
    const Pile foundation = table().foundation(1);
    EXPECT_EQ(picture.pixel(upturned.x + 30, upturned.y + 40),
              platform::loadBitmap("GPILE").pixel(30, 40));
    EXPECT_EQ(picture.pixel(foundation.x + 5, foundation.y + 40),
              platform::loadBitmap(1).pixel(5, 40));
}

TEST_F(FlashingInterrupted, RepaintWhileAPairIsShownLeavesNoInvertedCard) {
    flashTheTurnedTwo();
    const platform::Bitmap shown = harness().clientPicture(window());
    // A full repaint in the middle of the flash must redraw the pair as it was shown, and once the
    // flash ends the turned card must show plain.
    window().invalidate(std::nullopt, true);
    harness().settle();
    EXPECT_TRUE(sameCard(harness().clientPicture(window()), shown, table().upturned))
        << "the pair still shows as it did";
    harness().wait(1200);
    const platform::Bitmap picture = harness().clientPicture(window());
    const Pile upturned = table().upturned;
    EXPECT_EQ(picture.pixel(upturned.x + 5, upturned.y + 40),
              platform::loadBitmap(15).pixel(5, 40));
    EXPECT_TRUE(sameCard(picture, dealt_, table().foundation(1)));
}

} // namespace
} // namespace mero::testing_support
