// The pairs a suggestion flashes, decided without a window: every card a foundation takes, in
// the order the player has always seen them, and Best Move's one pair.
#include "ControllerHarness.h"
#include "game/GameStateBuilder.h"

#include <string>
#include <utility>

namespace mero::testing_support {
namespace {

using Pairs = std::vector<std::pair<PileId, PileId>>;

// Copies the reminder list into plain (source, foundation) pairs so whole lists compare with
// EXPECT_EQ; it reads slots 1 through pairCount, so slot 0 is never read and a count of zero gives
// an empty vector.
Pairs pairsOf(const ReminderList& reminders) {
    Pairs pairs;
    for (int k = 1; k <= reminders.pairCount; ++k) {
        pairs.emplace_back(reminders.pairs[static_cast<std::size_t>(k)].source,
                           reminders.pairs[static_cast<std::size_t>(k)].foundation);
    }
    return pairs;
}

// One position to suggest on: the name becomes the test's name, position is a capture-free lambda
// that builds the table, and expected lists the pairs in the order they must come.
struct SuggestionCase {
    const char* name;
    GameState (*position)();
    Pairs expected;
};

class Suggestions : public ControllerHarness,
                    public ::testing::WithParamInterface<SuggestionCase> {};

TEST_P(Suggestions, NameEveryCardAFoundationTakesInTheOrderShown) {
    // With a Best Move pair already in place, any pair left over from it would show up in the
    // comparison below.
    controller.remind(Move::turnStock()); // an older list is replaced
    controller.lay(GetParam().position());
    // suggest() answers true exactly when it found at least one pair, so an empty expectation also
    // checks that it returns false.
    EXPECT_EQ(controller.suggest(), !GetParam().expected.empty());
    EXPECT_EQ(pairsOf(controller.reminders()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Positions, Suggestions,
                         ::testing::Values(SuggestionCase{"NothingFits",
                                                          [] {
                                                              // Neither the upturned 10 nor waste pile 1's 9 is a
                                                              // rank foundations 1 to 4 need, so the list stays
                                                              // empty and suggest() returns false.
                                                              GameState state = emptyTable();
                                                              layRanks(state, PileId::Upturned,
                                                                       {10});
                                                              layRanks(state, wastePileId(1), {9});
                                                              return state;
                                                          },
                                                          {}},
                                           // Foundations 1 … 4 need a 2, 4, 6 and 8.
                                           SuggestionCase{"UpturnedFirstThenWastePileByWastePile",
                                                          [] {
                                                              GameState state = emptyTable();
                                                              // The piles are laid from waste pile 3 back to the
                                                              // upturned pile, so the expected order cannot come
                                                              // from the order of laying: the upturned 2 goes to
                                                              // foundation 1, waste pile 1's 4 to foundation 2,
                                                              // waste pile 2's 9 to none, and waste pile 3's 6 to
                                                              // foundation 3.
                                                              layRanks(state, wastePileId(3), {6});
                                                              layRanks(state, wastePileId(2), {9});
                                                              layRanks(state, wastePileId(1), {4});
                                                              layRanks(state, PileId::Upturned,
                                                                       {2});
                                                              return state;
                                                          },
                                                          {{PileId::Upturned, foundationId(1)},
                                                           {wastePileId(1), foundationId(2)},
                                                           {wastePileId(3), foundationId(3)}}},
                                           SuggestionCase{"ACardTwoFoundationsNeedIsNamedWithBoth",
                                                          [] {
                                                              GameState state = emptyTable(4);
                                                              // With foundation 1 filled as fillFoundationTo sets
                                                              // it, the 4 on waste pile 4 fits foundations 1 and
                                                              // 2, and it is listed once per foundation, lower
                                                              // foundation first.
                                                              fillFoundationTo(state, 1, 3);
                                                              layRanks(state, wastePileId(4), {4});
                                                              return state;
                                                          },
                                                          {{wastePileId(4), foundationId(1)},
                                                           {wastePileId(4), foundationId(2)}}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BestMovePairCase {
    Move move;
    std::pair<PileId, PileId> pair;
};

class BestMovePairs : public ControllerHarness,
                      public ::testing::WithParamInterface<BestMovePairCase> {};

TEST_P(BestMovePairs, AreTheCardAndWhereItGoesOrTheStockAlone) {
    // A suggestion is made first, so remind() must swap its list out for the single pair.
    controller.suggest();
    controller.remind(GetParam().move);
    // Every Best Move gives exactly one pair; turning the stock names the stock as both source and
    // target.
    EXPECT_EQ(pairsOf(controller.reminders()), Pairs{GetParam().pair});
}

INSTANTIATE_TEST_SUITE_P(Moves, BestMovePairs,
                         ::testing::Values(BestMovePairCase{Move::turnStock(),
                                                            {PileId::Stock, PileId::Stock}},
                                           BestMovePairCase{Move::upturnedToWaste(3),
                                                            {PileId::Upturned, wastePileId(3)}},
                                           BestMovePairCase{Move::toFoundation(wastePileId(2), 4),
                                                            {wastePileId(2), foundationId(4)}}));

TEST_F(ControllerHarness, AFlashedPairMakesWayForTheNext) {
    GameState state = emptyTable();
    // The upturned 2 fits foundation 1 and waste pile 1's 4 fits foundation 2, so suggest() lists
    // those two pairs in that order.
    layRanks(state, wastePileId(1), {4});
    layRanks(state, PileId::Upturned, {2});
    controller.lay(state);
    ASSERT_TRUE(controller.suggest());
    // Dropping takes the front pair away, leaving waste pile 1's pair alone.
    controller.dropFirstPair();
    EXPECT_EQ(pairsOf(controller.reminders()), (Pairs{{wastePileId(1), foundationId(2)}}));
    controller.dropFirstPair();
    // The third drop finds the list already empty and must leave the count at zero.
    controller.dropFirstPair();
    EXPECT_EQ(controller.reminders().pairCount, 0);
}

} // namespace
} // namespace mero::testing_support
