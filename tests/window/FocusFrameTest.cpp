// The keyboard's focus frame: drawn inverted around the framed pile's top card, following
// it through moves, and never leaving a trace once a mouse press takes it away.
#include "TableHarness.h"

namespace mero::testing_support {
namespace {

class FocusFrame : public TableHarness {
protected:
    platform::Bitmap picture() { return harness().clientPicture(window()); }
    void key(std::string_view name) { ASSERT_TRUE(harness().key(name)); }
    // The table as a full repaint draws it now.
    platform::Bitmap repainted() {
        window().invalidate(std::nullopt, true);
        harness().settle();
        return picture();
    }
    // A press where no pile lies takes the frame away and changes nothing else.
    void pressOnBareTable() { click({600, 400}); }
};

TEST_F(FocusFrame, FirstArrowShowsTheFrameOnTheStockInvertedInsideTheCard) {
    start(stockTurning({20}));
    const platform::Bitmap before = picture();
    key("Right");
    EXPECT_TRUE(window().keyFocusShown());
    EXPECT_EQ(window().keyFocus(), KeyFocus{});
    const platform::Bitmap framed = picture();
    const CardSlot top = topSlot(table().stock);
    // The frame's corner three pixels inside the card, inverted; the card's edge untouched.
    EXPECT_EQ(framed.pixel(top.x + 3, top.y + 3), before.pixel(top.x + 3, top.y + 3) ^ 0xFFFFFF);
    EXPECT_EQ(framed.pixel(top.x, top.y), before.pixel(top.x, top.y));
}

TEST_F(FocusFrame, LeavesNoTraceThroughMovesUndoNewGameAndRepaints) {
    start(stockTurning({20, 14, 15}));
    key("Up");    // shows the frame on the stock
    key("space"); // turns the Seven of hearts
    key("Up");
    key("Right"); // waste pile 1
    key("Up");
    key("Down");
    key("Left");
    key("space"); // nothing selected: the press on the empty upturned pile beeps
    key("Down");  // the stock, refused while the Seven of hearts is upturned
    harness().answer("OK");
    key("Enter");
    EXPECT_EQ(table().upturned.count, 1);
    key("Up");
    key("space"); // selects the upturned card
    key("Right");
    key("space"); // onto waste pile 1
    EXPECT_EQ(table().wastePile(1).count, 1);
    ASSERT_TRUE(harness().key("Backspace")); // undo with the frame on the waste pile
    window().invalidate(std::nullopt, true);
    harness().settle();
    key("Escape");
    pressOnBareTable();
    EXPECT_FALSE(window().keyFocusShown());
    EXPECT_TRUE(picture() == repainted());

    key("Left");
    ASSERT_TRUE(harness().key("F2")); // a new game under the frame
    pressOnBareTable();
    EXPECT_TRUE(picture() == repainted());
}

TEST_F(FocusFrame, KeyboardSelectionIsHighlightedAlsoWithDragCardsOn) {
    start(stockTurning({20}), /*dragCards=*/true);
    key("Down");
    key("space");
    key("Up");
    key("space");
    EXPECT_EQ(table().selection, UpturnedSelected);
    EXPECT_FALSE(window().drag().dragging);
    const CardSlot top = topSlot(table().upturned);
    const platform::Bitmap selected = picture();
    key("Escape");
    EXPECT_EQ(table().selection, NothingSelected);
    const platform::Bitmap cleared = picture();
    EXPECT_EQ(selected.pixel(top.x + 30, top.y + 40),
              cleared.pixel(top.x + 30, top.y + 40) ^ 0xFFFFFF);
    pressOnBareTable();
    EXPECT_TRUE(picture() == repainted());
}

} // namespace
} // namespace mero::testing_support
