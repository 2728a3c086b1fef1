// The dragged image over the table: at every move the screen is the table without the card
// plus the card at the image's place, whatever the image overlapped before.
#include "drag/DragHarness.h"

namespace mero {
namespace {

using testing_support::DragHarness;

constexpr Card QueenOfHearts = 25;
constexpr Card JackOfClubs = 37;
constexpr Card KingOfDiamonds = 52;

enum class Source { Upturned, WasteOverCard, WasteOverBase };

struct SaveUnderCase {
    const char* name;
    Source source;
    bool greenBackground;
};

std::ostream& operator<<(std::ostream& out, const SaveUnderCase& c) {
    return out << c.name;
}

class SaveUnderTest : public DragHarness, public ::testing::WithParamInterface<SaveUnderCase> {
protected:
    // Waste pile 1 holds the Queen under the Jack, waste pile 2 the King; the upturned pile
    // the next card.
    void layTable() {
        startDragging({QueenOfHearts, JackOfClubs, KingOfDiamonds, QueenOfHearts + 1}, [this] {
            turnOntoWaste(1);
            turnOntoWaste(1);
            turnOntoWaste(2);
            turnCard();
            if (window().settings().greenBackground != GetParam().greenBackground) {
                harness().command(command::GreenBackground);
            }
        });
    }

    PileId sourceId() {
        switch (GetParam().source) {
        case Source::Upturned:
            return PileId::Upturned;
        case Source::WasteOverCard:
            return wastePileId(1);
        case Source::WasteOverBase:
            return wastePileId(2);
        }
        return PileId::Upturned;
    }
    Pile sourcePile() { return table().pile(sourceId()); }

    // What a repaint draws with the dragged card taken off its pile.
    platform::Bitmap tableWithoutTheCard() {
        const GameState game = window().game();
        changeGame([this](GameState& without) { without.pile(sourceId()).pop(); });
        platform::Bitmap without = repaintedPicture();
        window().setGame(game);
        return without;
    }
};

TEST_P(SaveUnderTest, ScreenIsTheTableWithoutTheCardPlusTheImage) {
    layTable();
    const platform::Bitmap before = picture();
    const Pile& pile = sourcePile();
    const CardSlot start = topSlot(pile);
    const platform::Bitmap card = cardPiece(before, start.x, start.y);
    const platform::Point grab = centreOf(start);

    const platform::Bitmap without = tableWithoutTheCard();
    repaintedPicture();
    press(grab);

    // Small steps that overlap the last place, jumps that do not, passes over the other piles
    // and the status line, partly outside the window, and a move to the same place.
    const platform::Point path[] = {{3, 2},    {40, -30},  {67, 0},    {67, 0},   {0, -93},
                                    {-61, 87}, {-1, -1},   {-1, -1},   {-300, 5}, {5, 190},
                                    {5, 190},  {200, 260}, {400, -20}, {150, 60}, {0, 0}};
    for (const platform::Point& offset : path) {
        const platform::Point pointer{grab.x + offset.x, grab.y + offset.y};
        move(pointer);
        platform::Bitmap expected = without.clone();
        platform::DeviceContext(expected).bitBlt(start.x + offset.x, start.y + offset.y, CardWidth,
                                                 CardHeight, card, 0, 0,
                                                 platform::RasterOp::SrcCopy);
        ASSERT_EQ(difference(picture(), expected), "")
            << "after the move by " << offset.x << ", " << offset.y;
        // A repaint meanwhile draws beneath the image and leaves the picture as it is.
        ASSERT_EQ(difference(repaintedPicture(), expected), "")
            << "after a repaint at " << offset.x << ", " << offset.y;
    }
    // Back at the start the table shows exactly what it showed before the press.
    EXPECT_EQ(difference(picture(), before), "");
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SaveUnderTest,
    ::testing::Values(
        SaveUnderCase{"UpturnedOnGreen", Source::Upturned, true},
        SaveUnderCase{"UpturnedOnWindowColour", Source::Upturned, false},
        SaveUnderCase{"WasteCardOverCardOnGreen", Source::WasteOverCard, true},
        SaveUnderCase{"WasteCardOverCardOnWindowColour", Source::WasteOverCard, false},
        SaveUnderCase{"WasteCardOverBaseOnGreen", Source::WasteOverBase, true},
        SaveUnderCase{"WasteCardOverBaseOnWindowColour", Source::WasteOverBase, false}),
    [](const auto& info) { return std::string(info.param.name); });

class DragImageTest : public DragHarness {};

TEST_F(DragImageTest, PressDrawsNothingAndEachNewPlaceIsLoggedOnce) {
    startDragging({QueenOfHearts}, [this] { turnCard(); });
    const platform::Bitmap before = picture();
    const platform::Point grab = upturnedPoint();
    const CardSlot start = topSlot(table().upturned);

    press(grab);
    EXPECT_EQ(difference(picture(), before), "");
    move({grab.x + 10, grab.y + 20});
    move({grab.x + 10, grab.y + 20});
    move({grab.x - 4, grab.y + 30});

    const std::vector<platform::Point> expected = {{start.x + 10, start.y + 20},
                                                   {start.x - 4, start.y + 30}};
    EXPECT_EQ(imagePlaces(harness().takeEvents()), expected);
}

TEST_F(DragImageTest, HandCursorShowsFromPressToRelease) {
    startDragging({QueenOfHearts}, [this] { turnCard(); });
    ASSERT_TRUE(window().settings().handCursor);
    const platform::Point grab = upturnedPoint();

    press(grab);
    EXPECT_TRUE(sawEvent(harness().takeEvents(), "cursor hand"));
    move({grab.x + 5, grab.y + 100});
    EXPECT_FALSE(sawEventStarting(harness().takeEvents(), "cursor"));
    release({grab.x + 5, grab.y + 100});
    const std::vector<std::string> afterRelease = harness().takeEvents();
    ASSERT_FALSE(afterRelease.empty());
    EXPECT_EQ(afterRelease.front(), "cursor arrow");
    ASSERT_NE(harness().backend().currentCursor(), nullptr);
    EXPECT_TRUE(harness().backend().currentCursor()->isSystemArrow());
}

TEST_F(DragImageTest, WithoutTheHandCursorOptionTheArrowStays) {
    startDragging({QueenOfHearts}, [this] {
        turnCard();
        harness().command(command::HandCursor);
    });
    ASSERT_FALSE(window().settings().handCursor);
    const platform::Point grab = upturnedPoint();

    press(grab);
    move({grab.x + 5, grab.y + 100});
    release({grab.x + 5, grab.y + 100});
    EXPECT_FALSE(sawEvent(harness().takeEvents(), "cursor hand"));
    // The backend has never been told of another cursor than the arrow it starts with.
    const platform::Cursor* cursor = harness().backend().currentCursor();
    EXPECT_TRUE(cursor == nullptr || cursor->isSystemArrow());
}

} // namespace
} // namespace mero
