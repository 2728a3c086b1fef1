// Moves made through the controller: the rules' verdict with the words the player is told, and
// exactly one notice for each move made, none for a refused one.
#include "ControllerHarness.h"
#include "game/GameStateBuilder.h"

#include <string>

namespace mero::testing_support {
namespace {

struct RefusalCase {
    const char* name;
    // The position the refused move is tried in: the deal turning 30 then 31, with these moves
    // made, unless a position is laid instead.
    std::vector<Move> before;
    // When set, this replaces the dealt position, since the test deals first and lays afterwards.
    std::optional<GameState> laid;
    Move refused;
    Refusal refusal;
    const char* text;
};

// Foundation 1 is filled to FullFoundation and a 2 of hearts is upturned, so moving it there meets
// a full pile.
GameState fullFirstFoundation() {
    GameState state = emptyTable();
    fillFoundationTo(state, 1, FullFoundation);
    state.pile(PileId::Upturned).push(heartOfRank(2));
    return state;
}

class Refusals : public ControllerHarness, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, AreAnsweredWithTheirReasonAndChangeNothing) {
    const RefusalCase& c = GetParam();
    dealTurning({30, 31});
    if (c.laid) {
        controller.lay(*c.laid);
    }
    // Each setup move must succeed, or the refused move would be tried in a different position.
    for (const Move move : c.before) {
        ASSERT_TRUE(controller.move(move).allowed());
    }
    // The snapshot and the cleared notices come after the setup, so only the refused move is
    // judged.
    const GameState before = game();
    changes.clear();

    const Verdict verdict = controller.move(c.refused);
    EXPECT_EQ(verdict.refusal, c.refusal);
    EXPECT_EQ(refusalText(verdict), c.text);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(game(), before);
}

// An empty text means the refusal is silent: an empty stock, an empty source pile and a
// waste-to-waste move. In WrongRankOnAFoundation the 30 is turned first and refused on foundation
// 1, whose next card is a 2.
INSTANTIATE_TEST_SUITE_P(
    Moves, Refusals,
    ::testing::Values(
        RefusalCase{"TurningWhileACardWaits",
                    {Move::turnStock()},
                    {},
                    Move::turnStock(),
                    Refusal::UpturnedWaiting,
                    "You must do something with the upturned card"},
        RefusalCase{"WrongRankOnAFoundation",
                    {Move::turnStock()},
                    {},
                    Move::toFoundation(PileId::Upturned, 1),
                    Refusal::WrongRank,
                    "Next card on this pile is a 2"},
        RefusalCase{"FullFoundation",
                    {},
                    fullFirstFoundation(),
                    Move::toFoundation(PileId::Upturned, 1),
                    Refusal::FoundationFull,
                    "This pile is full!"},
        RefusalCase{"EmptyStockPassesInSilence",
                    {},
                    emptyTable(),
                    Move::turnStock(),
                    Refusal::StockEmpty,
                    ""},
        RefusalCase{
            "EmptySource", {}, {}, Move::toFoundation(wastePileId(2), 1), Refusal::SourceEmpty, ""},
        RefusalCase{"WasteToWasteIsNoMove",
                    {Move::turnStock(), Move::upturnedToWaste(1)},
                    {},
                    Move{wastePileId(1), wastePileId(2)},
                    Refusal::NotAMove,
                    ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerHarness, EachMadeMoveIsToldOnceAndPlayed) {
    dealTurning({30, 31});
    ASSERT_TRUE(controller.move(Move::turnStock()).allowed());
    ASSERT_TRUE(controller.move(Move::upturnedToWaste(3)).allowed());

    // One Moved notice per move, in the order the moves were made.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].kind, GameChange::Kind::Moved);
    EXPECT_EQ(changes[0].move, Move::turnStock());
    EXPECT_EQ(changes[1].kind, GameChange::Kind::Moved);
    EXPECT_EQ(changes[1].move, Move::upturnedToWaste(3));
    // 30 is the first card turned, so it is the card that lands on waste pile 3.
    EXPECT_EQ(game().wastePile(3).top(), 30);
    EXPECT_EQ(controller.playedMoves(),
              (std::vector<Move>{Move::turnStock(), Move::upturnedToWaste(3)}));
    // Moves without a Mover are the player's, so the game carries no program mark.
    EXPECT_FALSE(controller.programMoved());
}

TEST_F(ControllerHarness, AMoveClearsTheSelection) {
    dealTurning({30});
    controller.move(Move::turnStock());
    controller.select(PileId::Upturned);
    ASSERT_EQ(game().selection, PileId::Upturned);
    controller.move(Move::upturnedToWaste(1));
    EXPECT_FALSE(game().selection.has_value());
}

TEST_F(ControllerHarness, AProgramMoveMarksTheGameUntilTheNextDeal) {
    dealTurning({30});
    controller.move(Move::turnStock(), Mover::Program);
    EXPECT_TRUE(controller.programMoved());
    controller.deal(6);
    EXPECT_FALSE(controller.programMoved());
}

} // namespace
} // namespace mero::testing_support
