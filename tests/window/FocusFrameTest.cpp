// The keyboard's focus frame: dotted around the framed pile's top card and plain to see on
// whatever card or base lies there, following it through moves, and never leaving a trace
// once a mouse press takes it away.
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

TEST_F(FocusFrame, FirstArrowShowsTheDottedFrameOnTheStockOnAWhiteTrackInsideTheCard) {
    start(stockTurning({20}));
    const platform::Bitmap before = picture();
    key("Right");
    EXPECT_TRUE(window().keyFocusShown());
    EXPECT_EQ(window().keyFocus(), KeyFocus{});
    const platform::Bitmap framed = picture();
    const CardSlot& top = topSlot(table().stock);
    // Dots every other pixel two pixels inside the card, on a white track a pixel to each side
    // of them; the card's edge and what lies further in untouched.
    EXPECT_EQ(framed.pixel(top.x + 2, top.y + 2), platform::colors::Black);
    EXPECT_EQ(framed.pixel(top.x + 3, top.y + 2), platform::colors::White);
    EXPECT_EQ(framed.pixel(top.x + 4, top.y + 2), platform::colors::Black);
    EXPECT_EQ(framed.pixel(top.x + 1, top.y + 1), platform::colors::White);
    EXPECT_EQ(framed.pixel(top.x + 3, top.y + 3), platform::colors::White);
    EXPECT_EQ(framed.pixel(top.x, top.y), before.pixel(top.x, top.y));
    EXPECT_EQ(framed.pixel(top.x + 4, top.y + 4), before.pixel(top.x + 4, top.y + 4));
    EXPECT_EQ(framed.pixel(top.x + 30, top.y + 40), before.pixel(top.x + 30, top.y + 40));
}

// What the frame can stand on: each of the eight backs on the stock, an empty waste pile on
// either table, a card face, the same face selected (inverted).
struct Ground {
    const char* name;
    int back = 1;                      // the stock's back, 1 … 8
    bool green = true;                 // the green table
    FocusPile pile = FocusPile::Stock; // the stock, the turned card or the first waste pile
    bool selected = false;             // the turned card selected
};

std::ostream& operator<<(std::ostream& out, const Ground& ground) {
    return out << ground.name;
}

int luminance(platform::Color c) {
    const int red = static_cast<int>(c & 0xFF);
    const int green = static_cast<int>((c >> 8) & 0xFF);
    const int blue = static_cast<int>((c >> 16) & 0xFF);
    return (299 * red + 587 * green + 114 * blue) / 1000;
}

class FocusFrameGround : public FocusFrame, public ::testing::WithParamInterface<Ground> {};

// The frame reads on every ground when its dotted line stands out from the pixels beside it:
// along each side, of any two neighbouring pixels of the line at least one differs in
// brightness by half the scale or more from both pixels across the line from it. An inverted
// frame fails this on the bright green base and on the busy backs.
TEST_P(FocusFrameGround, DottedLineStandsOutFromWhatLiesBesideIt) {
    const Ground& ground = GetParam();
    start(stockTurning({20}));
    if (!ground.green) {
        harness().command(command::GreenBackground);
    }
    if (ground.back > 1) {
        if (!window().settings().changingDeck) {
            harness().command(command::ChangingDeck);
        }
        probe().backIndex = static_cast<std::uint8_t>(ground.back - 1);
        window().changeBack();
        ASSERT_EQ(window().backName(),
                  std::string("BACK1") + static_cast<char>('A' + ground.back - 1));
    }
    const Pile* framedPile = &table().stock;
    key("Up"); // shows the frame on the stock
    if (ground.pile == FocusPile::Upturned) {
        turnCard();
        if (ground.selected) {
            click(upturnedPoint());
        }
        key("Up");
        key("Up");
        framedPile = &table().upturned;
    } else if (ground.pile == FocusPile::Waste) {
        key("Up");
        key("Right");
        framedPile = &table().wastePile(1);
    }
    ASSERT_TRUE(window().keyFocusShown());
    const platform::Bitmap framed = picture();
    const CardSlot& top = topSlot(*framedPile);
    const platform::Rect line{top.x + 2, top.y + 2, top.x + CardWidth - 2, top.y + CardHeight - 2};

    // Each side: its pixels in order, and the step across it.
    struct Side {
        platform::Point from;
        platform::Point along;
        platform::Point across;
        int length;
    };
    const Side sides[] = {
        {{line.left, line.top}, {1, 0}, {0, 1}, line.width()},
        {{line.left, line.bottom - 1}, {1, 0}, {0, 1}, line.width()},
        {{line.left, line.top}, {0, 1}, {1, 0}, line.height()},
        {{line.right - 1, line.top}, {0, 1}, {1, 0}, line.height()},
    };
    auto standsOut = [&](platform::Point p, platform::Point across) {
        const int here = luminance(framed.pixel(p.x, p.y));
        const int before = luminance(framed.pixel(p.x - across.x, p.y - across.y));
        const int after = luminance(framed.pixel(p.x + across.x, p.y + across.y));
        return std::abs(here - before) >= 128 && std::abs(here - after) >= 128;
    };
    for (const Side& side : sides) {
        for (int i = 0; i + 1 < side.length; ++i) {
            const platform::Point p{side.from.x + i * side.along.x, side.from.y + i * side.along.y};
            const platform::Point next{p.x + side.along.x, p.y + side.along.y};
            EXPECT_TRUE(standsOut(p, side.across) || standsOut(next, side.across))
                << "at " << p.x << "," << p.y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryGround, FocusFrameGround,
    ::testing::Values(Ground{"back1"}, Ground{"back2", 2}, Ground{"back3", 3}, Ground{"back4", 4},
                      Ground{"back5", 5}, Ground{"back6", 6}, Ground{"back7", 7},
                      Ground{"back8", 8}, Ground{"emptyPileOnGreen", 1, true, FocusPile::Waste},
                      Ground{"emptyPileOnWhite", 1, false, FocusPile::Waste},
                      Ground{"cardFace", 1, true, FocusPile::Upturned},
                      Ground{"selectedCard", 1, true, FocusPile::Upturned, true}),
    [](const auto& info) { return std::string(info.param.name); });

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
    const CardSlot& top = topSlot(table().upturned);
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
