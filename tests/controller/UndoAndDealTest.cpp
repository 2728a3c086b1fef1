// Taking moves back to the deal, and the deals themselves: a chosen number once, a laid stock,
// a random sequence a seed replays, and the waste piles a harder game leaves out.
#include "ControllerHarness.h"
#include "game/DealNumber.h"

#include <random>

namespace mero::testing_support {
namespace {

TEST_F(ControllerHarness, UndoingEveryMoveReturnsToTheDealInReverseOrder) {
    controller.chooseDeal(4711);
    controller.deal(5);
    const GameState dealt = game();
    // A fixed seed, so every run makes the same random moves.
    std::mt19937 random(3);
    std::vector<Move> made;
    // Up to 40 random legal moves, stopping early when none is left.
    for (int step = 0; step < 40; ++step) {
        const MoveList legal = legalMoves(game());
        if (legal.empty()) {
            break;
        }
        const Move move = legal[static_cast<int>(random() % static_cast<unsigned>(legal.size()))];
        ASSERT_TRUE(controller.move(move).allowed());
        made.push_back(move);
    }
    ASSERT_FALSE(made.empty());
    // From here on only the undo changes are counted.
    changes.clear();

    // undo() returns false once nothing is left to take back, which ends the loop.
    while (controller.undo()) {
    }
    EXPECT_EQ(game(), dealt);
    EXPECT_EQ(controller.dealtGame(), dealt);
    EXPECT_TRUE(controller.playedMoves().empty());
    ASSERT_EQ(changes.size(), made.size());
    for (std::size_t k = 0; k < made.size(); ++k) {
        EXPECT_EQ(changes[k].kind, GameChange::Kind::Undone);
        // The k-th Undone change carries the k-th move from the end: for moves a, b, c the changes
        // come as c, b, a.
        EXPECT_EQ(changes[k].move, made[made.size() - 1 - k]) << "undo " << k;
    }
    // A further undo is refused and reports no change.
    EXPECT_FALSE(controller.undo());
    EXPECT_EQ(changes.size(), made.size());
}

TEST_F(ControllerHarness, AChosenDealIsPlayedOnceAndALaidStockHasNoNumber) {
    controller.chooseDeal(123);
    controller.deal(6);
    EXPECT_EQ(controller.dealNumber(), 123u);
    EXPECT_EQ(game(), dealtState(stockForDeal(123), 6));

    // Without a new choice the next deal draws its own number, and the game is still the deal for
    // that number.
    controller.deal(6);
    EXPECT_NE(controller.dealNumber(), 123u);
    EXPECT_EQ(game(), dealtState(stockForDeal(controller.dealNumber()), 6));

    const StockOrder laid = stockTurning({30});
    controller.setStockOrder(laid);
    controller.deal(4);
    // A stock laid by hand has deal number 0.
    EXPECT_EQ(controller.dealNumber(), 0u);
    EXPECT_EQ(game(), dealtState(laid, 4));
    // A chosen number wins over the laid stock.
    controller.chooseDeal(9);
    controller.deal(4);
    EXPECT_EQ(controller.dealNumber(), 9u);
}

TEST(ControllerDeals, TheSameSeedDealsTheSameRunOfGames) {
    GameController first(99);
    // Both controllers start from seed 99, so each deal in the run draws the same number and lays
    // the same game.
    GameController second(99);
    for (int game = 0; game < 3; ++game) {
        first.deal(6);
        second.deal(6);
        EXPECT_EQ(first.dealNumber(), second.dealNumber());
        EXPECT_EQ(first.game(), second.game());
    }
}

TEST_F(ControllerHarness, ADealStartsTheClockAgainAndIsTold) {
    dealTurning({30});
    controller.move(Move::turnStock());
    controller.tick();
    controller.tick();
    ASSERT_EQ(controller.seconds(), 2);
    changes.clear();
    // A deal sets seconds back to 0, reports only Dealt, and empties the undo log and the played
    // moves.
    controller.deal(6);
    EXPECT_EQ(controller.seconds(), 0);
    EXPECT_EQ(kinds(), std::vector<GameChange::Kind>{GameChange::Kind::Dealt});
    EXPECT_TRUE(game().undoLog.empty());
    EXPECT_TRUE(controller.playedMoves().empty());
}

TEST_F(ControllerHarness, WastePilesLeftOutKeepTheirLastCardsOutsideTheGame) {
    // Six waste piles in play, with cards 30 and 31 turned onto piles 5 and 6.
    dealTurning({30, 31}, 6);
    turnOnto(wastePileId(5));
    turnOnto(wastePileId(6));
    // Dealing with 4 waste piles leaves piles 5 and 6 out of play, and the controller keeps their
    // last cards apart from the game.
    controller.deal(4);
    EXPECT_TRUE(game().wastePile(5).empty());
    EXPECT_EQ(controller.leftoverWastePile(5).top(), 30);
    EXPECT_EQ(controller.leftoverWastePile(6).top(), 31);
    // Still out of play at the next deal, they keep them; back in play, the game empties them.
    controller.deal(5);
    EXPECT_EQ(controller.leftoverWastePile(6).top(), 31);
    EXPECT_TRUE(game().wastePile(5).empty());
}

TEST_F(ControllerHarness, ALaidPositionHasNoDealToAnalyse) {
    dealTurning({30});
    GameState position = game();
    // Popping a card from the stock makes a position that no deal produced.
    position.pile(PileId::Stock).pop();
    changes.clear();
    controller.lay(position);
    EXPECT_EQ(game(), position);
    EXPECT_FALSE(controller.dealtGame().has_value());
    EXPECT_EQ(kinds(), std::vector<GameChange::Kind>{GameChange::Kind::Laid});
}

TEST_F(ControllerHarness, TheClockTellsEverySecondAndWrapsToOne) {
    controller.tick();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, GameChange::Kind::Ticked);
    EXPECT_EQ(changes[0].seconds, 1);
    // At the largest int32 value the next tick wraps to 1 instead of overflowing, and the Ticked
    // change carries the wrapped value.
    controller.setSeconds(std::numeric_limits<std::int32_t>::max());
    controller.tick();
    EXPECT_EQ(controller.seconds(), 1);
    EXPECT_EQ(changes.back().seconds, 1);
}

} // namespace
} // namespace mero::testing_support
