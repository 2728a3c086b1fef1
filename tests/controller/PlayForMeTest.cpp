// Play for Me and the replay without a window: the fair player's moves or a line's, made as
// the program's through the same call as a player's, until the game or the line ends.
#include "ControllerHarness.h"
#include "game/GameStateBuilder.h"

namespace mero::testing_support {
namespace {

class PlayForMe : public ControllerHarness {
protected:
    // True if any notice ended the game with the given result, wherever it came in the list.
    bool ended(bool won) const {
        return std::any_of(changes.begin(), changes.end(), [won](const GameChange& change) {
            return change.kind == GameChange::Kind::Ended && change.won == won;
        });
    }
};

// The fair player thinks for every move, which takes its time: it is handed the end of a game.
TEST_F(PlayForMe, TheFairPlayerPlaysTheGameToItsEnd) {
    const WinningSequence win = winningSequence();
    dealTurning(win.cards, 5);
    // Plays by hand all but the last 16 cards. Each remaining card takes a turn and a move, which
    // gives the 32 moves expected below.
    for (std::size_t k = 0; k + 16 < win.cards.size(); ++k) {
        ASSERT_TRUE(turnOnto(foundationId(win.foundations[k])).allowed());
    }
    // The count before starting, so only the moves made by Play for Me are compared with what the
    // helper made.
    const std::size_t before = controller.playedMoves().size();
    controller.startPlayingForMe();
    const std::vector<Move> made = playForMeUntilItStops();
    EXPECT_FALSE(controller.playingForMe());
    EXPECT_TRUE(game().gameOver);
    EXPECT_TRUE(ended(true));
    EXPECT_EQ(made.size(), 32u);
    EXPECT_EQ(
        std::vector<Move>(controller.playedMoves().begin() + static_cast<std::ptrdiff_t>(before),
                          controller.playedMoves().end()),
        made);
    EXPECT_TRUE(controller.programMoved());
}

TEST_F(PlayForMe, ALineIsPlayedMoveByMoveWithoutThinking) {
    const WinningSequence win = winningSequence();
    dealTurning(win.cards, 6);
    std::vector<Move> line;
    // Each card of the winning sequence needs a turn and then a move to its foundation.
    for (std::size_t k = 0; k < win.cards.size(); ++k) {
        line.push_back(Move::turnStock());
        line.push_back(Move::toFoundation(PileId::Upturned, win.foundations[k]));
    }
    controller.startPlayingForMe(line);
    // The first three steps are checked by hand: each is the line's next move, handed over at once
    // with no thinking job.
    for (int step = 0; step < 3; ++step) {
        const PlayForMeNext next = controller.playForMeNext(0);
        ASSERT_EQ(next.kind, PlayForMeNext::Kind::Play);
        EXPECT_EQ(next.move, line[static_cast<std::size_t>(step)]);
        EXPECT_FALSE(controller.thinking());
        controller.move(next.move, Mover::Program);
    }
    const std::vector<Move> rest = playForMeUntilItStops();
    // The helper makes the rest of the line, everything after the three made by hand.
    EXPECT_EQ(rest.size(), line.size() - 3);
    EXPECT_TRUE(ended(true));
}

struct StopCase {
    const char* name;
    std::vector<Move> line;
    // Moves made before it stops.
    std::size_t played; // moves made before it stops
};

class PlayForMeStops : public PlayForMe, public ::testing::WithParamInterface<StopCase> {};

// In RefusedMove the second turn is refused while the first card still waits, so one move is made.
// In LineEnds both moves are made. Neither line ends the game.
TEST_P(PlayForMeStops, AtTheLinesEndOrAMoveTheGameRefuses) {
    dealTurning({30, 31});
    controller.startPlayingForMe(GetParam().line);
    EXPECT_EQ(playForMeUntilItStops().size(), GetParam().played);
    EXPECT_FALSE(controller.playingForMe());
    EXPECT_FALSE(game().gameOver);
}

INSTANTIATE_TEST_SUITE_P(
    PlayForMeLines, PlayForMeStops,
    ::testing::Values(StopCase{"LineEnds", {Move::turnStock(), Move::upturnedToWaste(2)}, 2},
                      StopCase{"RefusedMove",
                               {Move::turnStock(), Move::turnStock(), Move::upturnedToWaste(1)},
                               1}),
    [](const auto& info) { return std::string(info.param.name); });

// Either an undo or a new deal must switch Play for Me off.
TEST_F(PlayForMe, AnUndoOrANewDealStopsIt) {
    dealTurning({30, 31});
    controller.move(Move::turnStock());
    controller.startPlayingForMe({Move::upturnedToWaste(1)});
    controller.undo();
    EXPECT_FALSE(controller.playingForMe());
    controller.startPlayingForMe();
    controller.deal(6);
    EXPECT_FALSE(controller.playingForMe());
}

// The stacked stock of the scripts: hearts 2 … 6 go onto foundation 1, 42 cards onto the
// waste piles in turn, and the King of diamonds turned last fits nowhere.
constexpr StockOrder StackedStock = {
    52, 51, 50, 49, 48, 44, 42, 41, 40, 39, 38, 37, 36, 35, 31, 29, 28, 27, 26, 25, 24, 23, 22, 14,
    13, 12, 11, 10, 9,  5,  47, 46, 45, 43, 34, 33, 32, 30, 21, 20, 8,  7,  6,  19, 18, 17, 16, 15};

TEST_F(PlayForMe, AnAnalysedLostGameIsReplayedFromItsDealWithTheWinningLine) {
    // 5 cards turned onto foundation 1 and 42 onto the waste piles make 47, and the 48th turn
    // brings up the card that ends the game lost.
    controller.setStockOrder(StackedStock);
    controller.deal(6);
    const GameState dealt = game();
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(turnOnto(foundationId(1)).allowed());
    }
    for (int k = 0; k < 42; ++k) {
        // k % 6 + 1 cycles through the piles: k 0 to 5 give piles 1 to 6, and k 6 is pile 1 again.
        ASSERT_TRUE(turnOnto(wastePileId(k % 6 + 1)).allowed());
    }
    ASSERT_TRUE(controller.move(Move::turnStock()).allowed());
    controller.endIfOver();
    ASSERT_TRUE(ended(false));

    // Returns true once an analysis job is started; its result arrives through the thinking poll.
    ASSERT_TRUE(controller.analyseGame(0));
    const std::optional<Advice> advice = adviceWhenDone();
    ASSERT_TRUE(advice.has_value());
    ASSERT_EQ(advice->kind, Advice::Kind::Analysis);
    const GameAnalysisAdvice& analysis = advice->analysis;
    ASSERT_EQ(analysis.verdict, GameAnalysisAdvice::Verdict::CouldHaveWon);
    const std::vector<Move>& played = controller.playedMoves();
    // n counts moves, so the losing move is played[n - 1] and the position before it is the deal
    // with the first n - 1 moves applied. For n = 3 that is moves 0 and 1, and the losing move is
    // played[2].
    const int n = analysis.lastWinnableBeforeMove;
    ASSERT_GE(n, 1);
    ASSERT_LE(static_cast<std::size_t>(n), played.size());
    EXPECT_EQ(analysis.losingMove, played[static_cast<std::size_t>(n - 1)]);
    GameState before = dealt;
    for (int k = 0; k + 1 < n; ++k) {
        apply(before, played[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(analysis.beforeLosingMove, before);

    // The next deal keeps the same stock order, so it must reproduce the dealt position and then
    // replay exactly the winning line as Play for Me.
    controller.replayAtNextDeal(analysis.winningLine);
    changes.clear();
    controller.deal(6);
    EXPECT_EQ(game(), dealt);
    ASSERT_TRUE(controller.playingForMe());
    EXPECT_EQ(playForMeUntilItStops(), analysis.winningLine);
    EXPECT_TRUE(ended(true));
}

TEST_F(PlayForMe, ALaidPositionHasNothingToAnalyse) {
    controller.lay(emptyTable());
    // A laid position has no deal to analyse from, so no thinking job starts.
    EXPECT_FALSE(controller.analyseGame(0));
    EXPECT_FALSE(controller.thinking());
}

} // namespace
} // namespace mero::testing_support
