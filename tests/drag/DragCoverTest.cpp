// What the table window draws while a card is in hand lands beneath the card: the image stays
// whole, and once it moves on the table shows what a repaint would show.
#include "drag/DragHarness.h"

namespace mero {
namespace {

using testing_support::DragHarness;

constexpr Card QueenOfHearts = 25;

class DragCoverTest : public DragHarness {
protected:
    // A Queen on the upturned pile, which fits no foundation; the clock runs from the turn.
    void startWithQueen() {
        startDragging({QueenOfHearts}, [this] {
            turnCard();
            if (!window().settings().changingDeck) {
                harness().command(command::ChangingDeck);
            }
        });
        ASSERT_TRUE(window().clockRunning());
        grab_ = upturnedPoint();
        start_ = topSlot(table().upturned);
        card_ = cardPiece(picture(), start_.x, start_.y);
        press(grab_);
    }

    // Moves the image's top-left corner to (x, y).
    void moveImageTo(int x, int y) { move({x + grab_.x - start_.x, y + grab_.y - start_.y}); }

    // The card is shown whole at the image's place.
    std::string imageDifference() {
        return difference(cardPiece(picture(), window().drag().imageX, window().drag().imageY),
                          card_);
    }

    // Moves the image over bare table, lets it go and waits for it to be home.
    void letGoOverBareTable() {
        moveImageTo(start_.x + 100, start_.y + 110);
        release({start_.x + 100 + grab_.x - start_.x, start_.y + 110 + grab_.y - start_.y});
        ASSERT_FALSE(window().drag().dragging);
    }

    platform::Point grab_;
    CardSlot start_;
    platform::Bitmap card_;
};

TEST_F(DragCoverTest, BackChangeBeneathTheCardIsShownOnceTheCardMovesOn) {
    startWithQueen();
    const Pile stock = table().stock;
    moveImageTo(stock.x + 20, stock.y + 30);
    const std::string backBefore = window().backName();
    harness().wait((window().nextBackChange() - window().elapsed()) * 1000);
    ASSERT_NE(window().backName(), backBefore);

    EXPECT_EQ(imageDifference(), "");
    letGoOverBareTable();
    const platform::Bitmap after = picture();
    EXPECT_EQ(difference(after, repaintedPicture()), "");
}

TEST_F(DragCoverTest, ClockTicksBeneathTheCardAreShownOnceTheCardMovesOn) {
    startWithQueen();
    const platform::Rect time = window().timeStatus()->clientRectInTopLevel();
    moveImageTo(time.left + 20, time.top);
    harness().wait(3000);
    ASSERT_EQ(window().timeStatus()->text(), "Time: 3");

    EXPECT_EQ(imageDifference(), "");
    letGoOverBareTable();
    const platform::Bitmap after = picture();
    EXPECT_EQ(difference(after, repaintedPicture()), "");
}

TEST_F(DragCoverTest, RepaintWhileTheCardIsInHandDrawsItsPileWithoutIt) {
    startWithQueen();
    // Half over its own place, so the repaint draws the pile's base under the image.
    moveImageTo(start_.x + 31, start_.y + 10);
    repaintedPicture();
    EXPECT_EQ(imageDifference(), "");

    letGoOverBareTable();
    const platform::Bitmap after = picture();
    EXPECT_EQ(difference(after, repaintedPicture()), "");
    EXPECT_EQ(difference(cardPiece(after, start_.x, start_.y), card_), "");
}

TEST_F(DragCoverTest, RightPressWhileDraggingDoesNothing) {
    for (const bool hintWindowOpen : {false, true}) {
        SCOPED_TRACE(hintWindowOpen ? "hint window open" : "hint window closed");
        startDragging({QueenOfHearts}, [&] {
            turnCard();
            if (hintWindowOpen) {
                harness().command(command::ShowHintWindow);
            }
        });
        const platform::Point grab = upturnedPoint();
        press(grab);
        const platform::Point over = foundationPoint(1);
        move(over);
        harness().takeEvents();

        harness().rightPress(over);
        EXPECT_EQ(harness().takeEvents(), std::vector<std::string>{});
        EXPECT_EQ(harness().modalWindow(), nullptr);
        EXPECT_EQ(platform::Window::capture(), &window());
        EXPECT_EQ(platform::Window::focus(), &window());
        harness().rightRelease(over);
        move({over.x + 40, over.y + 150});
        EXPECT_TRUE(sawEventStarting(harness().takeEvents(), "dragimage"));
        release({over.x + 40, over.y + 150});
        EXPECT_FALSE(window().drag().dragging);
        exitProgram();
    }
}

} // namespace
} // namespace mero
