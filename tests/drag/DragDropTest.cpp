// Releasing a dragged card: the upturned card onto a waste pile, any card onto the foundation
// that needs its rank, and every other release flying back without a word.
#include "drag/DragHarness.h"
#include "game/Rules.h"

#include <functional>

namespace mero {
namespace {

using testing_support::countFirstFoundationToItsKing;
using testing_support::DragHarness;

constexpr Card TwoOfDiamonds = 41;
constexpr Card JackOfClubs = 37;
constexpr Card QueenOfHearts = 25;

// Waste pile 1 holds the Queen under the Two; the upturned pile the Jack.
const std::vector<Card> TurnOrder = {QueenOfHearts, TwoOfDiamonds, JackOfClubs};

// A drop that must be taken: which card is dragged, the pile it goes onto, and how far the image
// sits from the slot the card will occupy.
struct DropCase {
    const char* name;
    bool fromWaste; // the Two from waste pile 1, else the upturned Jack
    std::function<const Pile&(const Table&)> target;
    platform::Point nudge; // the image's place relative to the target's top slot
};

// Lets gtest print a case by its name.
std::ostream& operator<<(std::ostream& out, const DropCase& c) {
    return out << c.name;
}

class DropTest : public DragHarness {
protected:
    // Turns the Queen and then the Two onto waste pile 1 and the Jack onto the upturned pile,
    // giving the layout TurnOrder describes.
    void layTable() {
        startDragging(TurnOrder, [this] {
            turnOntoWaste(1);
            turnOntoWaste(1);
            turnCard();
        });
    }

    // Returns a copy of the pile as the table holds it now.
    Pile source(bool fromWaste) { return fromWaste ? table().wastePile(1) : table().upturned; }

    // Drags the source's top card so that its image ends at (x, y), and releases it there.
    void dragTo(const Pile& from, int x, int y) {
        // The press is at the centre of the top slot, and the release keeps that offset, so the
        // image's top-left ends at (x, y): with the slot at (100, 50), the grab at (135, 100) and
        // (x, y) = (200, 80), the release is at (235, 130).
        const CardSlot slot = topSlot(from);
        const platform::Point grab = centreOf(slot);
        const platform::Point to{grab.x + x - slot.x, grab.y + y - slot.y};
        press(grab);
        // A move halfway gives the drag one step in between before it reaches its final place.
        move({(grab.x + to.x) / 2, (grab.y + to.y) / 2});
        move(to);
        release(to);
    }

    std::vector<std::string> pileLines() {
        std::vector<std::string> lines = window().dumpState();
        // Keeps the first 2 + MaxWastePiles + FoundationCount lines of the dump, padding with
        // empty strings if fewer come, so the rest of the dumped state stays out of the
        // comparisons.
        lines.resize(1 + 1 + MaxWastePiles + FoundationCount);
        return lines;
    }
};

class DropAcceptedTest : public DropTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropAcceptedTest, CardSnapsOntoItsNewSlotAndUndoTakesItBack) {
    layTable();
    const platform::Bitmap before = picture();
    const std::vector<std::string> pilesBefore = pileLines();
    const Pile& from = source(GetParam().fromWaste);
    // Rebuilt on each call, because a Pile is a copy and the target's count changes with the drop.
    const auto to = [this] { return Pile(GetParam().target(table())); };
    const Card card = topSlot(from).card;
    const std::uint8_t countBefore = to().count;
    // Where the card will lie: on a foundation's top card, 15 pixels below a waste pile's top
    // card, or on an empty waste pile's base.
    const CardSlot previousTop = topSlot(to());
    // On a pile with cards the new card lies one (dx, dy) step past the top slot; on an empty pile
    // it lies on the top slot itself, the pile's base.
    const platform::Point landing{previousTop.x + to().dx * (to().count > 0 ? 1 : 0),
                                  previousTop.y + to().dy * (to().count > 0 ? 1 : 0)};
    // Set beforehand so the later check proves that the drop clears it.
    probe().reminderGiven = true;

    dragTo(from, landing.x + GetParam().nudge.x, landing.y + GetParam().nudge.y);

    const std::vector<std::string> events = harness().takeEvents();
    EXPECT_FALSE(sawEvent(events, "beep"));
    ASSERT_EQ(to().count, countBefore + 1);
    EXPECT_EQ(topSlot(to()).card, card);
    // The card lies on the computed slot, and the last image place drawn is that same slot, so the
    // image snaps there whatever the nudge was.
    EXPECT_EQ((platform::Point{topSlot(to()).x, topSlot(to()).y}), landing);
    ASSERT_FALSE(imagePlaces(events).empty());
    EXPECT_EQ(imagePlaces(events).back(), landing);
    EXPECT_FALSE(window().drag().dragging);
    EXPECT_FALSE(window().drag().flyingBack);
    EXPECT_EQ(table().selection, NothingSelected);
    EXPECT_FALSE(window().reminderGiven());
    // Nothing was repainted, yet the screen is what a repaint draws.
    const platform::Bitmap dropped = picture();
    EXPECT_EQ(difference(dropped, repaintedPicture()), "");

    // Backspace undoes the drop, bringing back the pile lines and the picture from before it.
    harness().key("Backspace");
    EXPECT_EQ(pileLines(), pilesBefore);
    EXPECT_EQ(difference(picture(), before), "");
}

// The last case puts the image CardWidth - 31 pixels right of the landing slot at the same height,
// the overlap its name calls exactly half.
INSTANTIATE_TEST_SUITE_P(
    Targets, DropAcceptedTest,
    ::testing::Values(DropCase{"UpturnedOntoEmptyWastePile",
                               false,
                               [](const Table& t) -> const Pile& { return t.wastePile(3); },
                               {-20, 25}},
                      DropCase{"UpturnedOntoWastePileWithCards",
                               false,
                               [](const Table& t) -> const Pile& { return t.wastePile(1); },
                               {20, 10}},
                      DropCase{"WasteCardOntoFoundation",
                               true,
                               [](const Table& t) -> const Pile& { return t.foundation(1); },
                               {10, 20}},
                      DropCase{"WasteCardExactlyHalfOverFoundation",
                               true,
                               [](const Table& t) -> const Pile& { return t.foundation(1); },
                               {CardWidth - 31, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A release that must be refused: which card is dragged and where the image's top-left is put.
struct RefusalCase {
    const char* name;
    bool fromWaste;
    std::function<platform::Point(const Table&)> imagePlace;
};

std::ostream& operator<<(std::ostream& out, const RefusalCase& c) {
    return out << c.name;
}

class DropRefusedTest : public DropTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DropRefusedTest, CardFliesBackWithoutAWord) {
    layTable();
    const platform::Bitmap before = picture();
    const std::vector<std::string> pilesBefore = pileLines();
    // The place is worked out from the table after layTable, because it depends on where the piles
    // lie.
    const platform::Point place = GetParam().imagePlace(table());

    dragTo(source(GetParam().fromWaste), place.x, place.y);

    const std::vector<std::string> events = harness().takeEvents();
    EXPECT_FALSE(sawEvent(events, "beep"));
    EXPECT_FALSE(sawEventStarting(events, "messagebox"));
    EXPECT_EQ(pileLines(), pilesBefore);
    EXPECT_FALSE(window().drag().dragging);
    EXPECT_EQ(table().selection, NothingSelected);
    // The card flies back and leaves the picture as it was before the drag.
    EXPECT_EQ(difference(picture(), before), "");
}

INSTANTIATE_TEST_SUITE_P(
    Releases, DropRefusedTest,
    ::testing::Values(
        // Waste piles take only the upturned card; this Two would fit foundation 1.
        RefusalCase{"WasteCardOverAnotherWastePile", true,
                    [](const Table& t) {
                        // 15 pixels below waste pile 2's top card, where an upturned card would
                        // land on that pile.
                        const CardSlot& top = topSlot(t.wastePile(2));
                        return platform::Point{top.x, top.y + 15};
                    }},
        RefusalCase{"UpturnedCardOverFoundationOfAnotherRank", false,
                    [](const Table& t) {
                        const CardSlot& top = topSlot(t.foundation(2));
                        return platform::Point{top.x + 5, top.y + 5};
                    }},
        RefusalCase{"WasteCardJustUnderHalfOverFoundation", true,
                    [](const Table& t) {
                        const CardSlot& top = topSlot(t.foundation(1));
                        // The same horizontal offset as the exactly-half case but one pixel lower,
                        // so the overlap falls just short of half.
                        return platform::Point{top.x + CardWidth - 31, top.y + 1};
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropTest, FullFoundationRefusesEvenTheRankItWouldCountNext) {
    layTable();
    // Foundation 1 counted up to its King, and the upturned card of the rank after it.
    changeGame([](GameState& game) {
        countFirstFoundationToItsKing(game);
        game.pile(PileId::Upturned).pop();
        // The upturned card becomes 13 plus the rank foundation 1 would need next.
        game.pile(PileId::Upturned).push(static_cast<Card>(13 + nextNeeded(game, 1)));
    });
    const Pile foundation = table().foundation(1);
    ASSERT_TRUE(isFoundationFull(window().game(), 1));
    const Pile upturned = table().upturned;
    // Repainted before the drag, so the final check compares with what a repaint draws.
    const platform::Bitmap before = repaintedPicture();

    dragTo(upturned, foundation.x, foundation.y);

    // The full foundation still holds 13 cards and the upturned card stays where it was.
    EXPECT_EQ(table().foundation(1).count, 13);
    EXPECT_EQ(table().upturned.count, 1);
    EXPECT_EQ(difference(picture(), before), "");
}

TEST_F(DropTest, LastCardDroppedOnItsFoundationWinsTheGame) {
    const testing_support::WinningSequence win = testing_support::winningSequence();
    startDragging(win.cards, [&] {
        // Every card but the last goes onto its foundation, and the last is turned onto the
        // upturned pile.
        for (std::size_t i = 0; i + 1 < win.cards.size(); ++i) {
            turnOntoFoundation(win.foundations[i]);
        }
        turnCard();
    });
    // Answers are queued for the dialogs the win brings up, so the drop can run through them.
    harness().answer("OK", std::string("Pat"));
    harness().answer("OK");
    const Pile foundation = table().foundation(win.foundations.back());

    dragTo(table().upturned, foundation.x, foundation.y);

    EXPECT_TRUE(sawEventStarting(harness().takeEvents(), "dialog RECORDS")) << eventLog();
    EXPECT_TRUE(table().gameOver);
    EXPECT_EQ(window().records().levels[Easy].won, 1);
    EXPECT_FALSE(window().drag().dragging);
    // After the win, the drag's card image and its saved background are both emptied.
    EXPECT_TRUE(window().drag().cardImage.isEmpty());
    EXPECT_TRUE(window().drag().saveUnder.isEmpty());
}

} // namespace
} // namespace mero
