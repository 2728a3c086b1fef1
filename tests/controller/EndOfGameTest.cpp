// The end of a game on every difficulty: one notice, won or lost with the cards left, and the
// game closed after it.
#include "ControllerHarness.h"
#include "game/GameStateBuilder.h"

namespace mero::testing_support {
namespace {

// The parameter is the number of waste piles given to deal.
class EndOnEveryDifficulty : public ControllerHarness, public ::testing::WithParamInterface<int> {};

TEST_P(EndOnEveryDifficulty, TheLastFoundationCardWinsOnce) {
    const WinningSequence win = winningSequence();
    dealTurning(win.cards, GetParam());
    for (std::size_t k = 0; k < win.cards.size(); ++k) {
        // Called before each card is placed, to show the game is not yet over midway; the card
        // index appears in any failure.
        controller.endIfOver();
        ASSERT_FALSE(game().gameOver) << "card " << k;
        ASSERT_TRUE(turnOnto(foundationId(win.foundations[k])).allowed()) << "card " << k;
    }
    changes.clear();
    // The game is over but has not yet been ended, so the next endIfOver is the one that sends the
    // notice.
    ASSERT_TRUE(controller.isOver());
    bool closedWhenTold = true;
    // Replaces the harness's listener so it also records whether the game was already closed at
    // the moment of the notice.
    controller.setListener([&](const GameChange& change) {
        changes.push_back(change);
        closedWhenTold = controller.game().gameOver;
    });
    controller.endIfOver();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, GameChange::Kind::Ended);
    EXPECT_TRUE(changes[0].won);
    EXPECT_EQ(changes[0].cardsLeft, 0);
    // The listener announces a game still open; it is closed afterwards, and told once.
    EXPECT_FALSE(closedWhenTold);
    EXPECT_TRUE(game().gameOver);
    EXPECT_FALSE(controller.isOver());
    // A second call after closing must send nothing more.
    controller.endIfOver();
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_FALSE(controller.move(Move::toFoundation(PileId::Upturned, 1)).allowed());
}

TEST_P(EndOnEveryDifficulty, AStuckGameIsLostWithItsCardsLeft) {
    const int piles = GetParam();
    GameState stuck = emptyTable(piles);
    // Every waste pile gets a 7 and then a 9, and a 10 is upturned. The test expects this to leave
    // no move, and counts 2 cards per pile plus the upturned one, 13 with 6 piles.
    for (int w = 1; w <= piles; ++w) {
        layRanks(stuck, wastePileId(w), {7, 9});
    }
    layRanks(stuck, PileId::Upturned, {10});
    controller.lay(stuck);
    changes.clear();
    controller.endIfOver();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, GameChange::Kind::Ended);
    EXPECT_FALSE(changes[0].won);
    EXPECT_EQ(changes[0].cardsLeft, 2 * piles + 1);
    EXPECT_TRUE(game().gameOver);
    // Ending a lost game is expected to clear the undo log too.
    EXPECT_TRUE(game().undoLog.empty());
}

INSTANTIATE_TEST_SUITE_P(WastePiles, EndOnEveryDifficulty, ::testing::Values(6, 5, 4));

TEST_F(ControllerHarness, AGameWithAMoveLeftGoesOn) {
    GameState open = emptyTable(4);
    // A lone 2 upturned on an empty four-pile table is expected to leave a move, so endIfOver
    // stays silent.
    layRanks(open, PileId::Upturned, {2});
    controller.lay(open);
    changes.clear();
    controller.endIfOver();
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(game().gameOver);
}

} // namespace
} // namespace mero::testing_support
