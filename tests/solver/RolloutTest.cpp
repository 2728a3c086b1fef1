// The rollouts' shortcuts: the quick placement is the policy's own choice, and a nested
// rollout that skips the option its best line already played out returns what trying every
// option returns, after the same work.
#include "PositionBuilder.h"
#include "game/DealNumber.h"
#include "solver/BasePolicy.h"
#include "solver/NestedRollout.h"

#include <gtest/gtest.h>
#include <string>

namespace mero::solver {
namespace {

// Nested rollouts as first written: every option tried at every choice, every line recorded.
RolloutLine referencePolicyLine(Position position, RolloutJitter* jitter) {
    RolloutLine line;
    Choices choices;
    while (advanceToChoice(position, &line.moves)) {
        listChoices(position, choices);
        const Move move =
            choices.moves[jitter == nullptr
                              ? basePolicyChoice(position, choices)
                              : basePolicyChoice(position, choices, &jitter->random, jitter->size)];
        apply(position, move);
        line.moves.push_back(move);
    }
    line.score = finalScore(position);
    return line;
}

RolloutLine referenceRollout(const Position& start, int level, SearchClock& clock,
                             RolloutJitter* jitter) {
    if (level <= 0 || clock.expired()) {
        return referencePolicyLine(start, jitter);
    }
    Position position = start;
    RolloutLine played;
    RolloutLine best;
    Choices choices;
    while (advanceToChoice(position, &played.moves)) {
        listChoices(position, choices);
        for (int i = 0; i < choices.count && !clock.expired(); ++i) {
            Position next = position;
            apply(next, choices.moves[i]);
            const RolloutLine tail = referenceRollout(next, level - 1, clock, jitter);
            if (tail.score > best.score) {
                best.score = tail.score;
                best.moves = played.moves;
                best.moves.push_back(choices.moves[i]);
                best.moves.insert(best.moves.end(), tail.moves.begin(), tail.moves.end());
            }
        }
        const Move move = best.moves.size() > played.moves.size()
                              ? best.moves[played.moves.size()]
                              : choices.moves[basePolicyChoice(position, choices)];
        apply(position, move);
        played.moves.push_back(move);
        if (best.score >= WinBonus + FoundationCards * Foundations) {
            break;
        }
    }
    if (best.score >= finalScore(position) && !best.moves.empty()) {
        return best;
    }
    played.score = finalScore(position);
    return played;
}

// The position after `choices` random choices of a deal: waste piles of every shape, cards
// that fit a foundation left on the waste, foundations competing for a card.
Position afterRandomChoices(std::uint32_t deal, int wastePiles, int choicesMade) {
    Position position = dealtPosition(stockForDeal(deal), wastePiles);
    SolverRandom random(deal);
    Choices choices;
    for (int made = 0; made < choicesMade && advanceToChoice(position); ++made) {
        listChoices(position, choices);
        apply(position, choices.moves[random.below(static_cast<std::uint32_t>(choices.count))]);
    }
    return position;
}

// A player who laid the first `cards` cards on the waste piles in turn, whether they fitted a
// foundation or not, and turned one more: rollouts start from free cards that fit.
Position afterCarelessPlay(std::uint32_t deal, int wastePiles, int cards) {
    Position position = dealtPosition(stockForDeal(deal), wastePiles);
    for (int card = 0; card < cards; ++card) {
        apply(position, {Move::Kind::Turn, 0, 0});
        apply(position,
              {Move::Kind::UpturnedToWaste, static_cast<std::uint8_t>(card % wastePiles), 0});
    }
    apply(position, {Move::Kind::Turn, 0, 0});
    return position;
}

TEST(BasePolicy, TheQuickMoveIsThePolicysChoiceAmongTheListedOptions) {
    int placements = 0;
    int otherChoices = 0;
    for (std::uint32_t deal = 1; deal <= 60; ++deal) {
        const int wastePiles = 4 + static_cast<int>(deal % 3);
        Position position = dealtPosition(stockForDeal(deal), wastePiles);
        SolverRandom random(deal);
        Choices listed;
        Choices room;
        while (advanceToChoice(position)) {
            listChoices(position, listed);
            const Move policy = listed.moves[basePolicyChoice(position, listed)];
            ASSERT_EQ(basePolicyMove(position, room), policy) << "deal " << deal;
            (position.upturned != 0 ? placements : otherChoices) += 1;
            // Mostly the policy's own move, sometimes any other, to reach odd positions.
            apply(position,
                  random.below(4) == 0
                      ? listed.moves[random.below(static_cast<std::uint32_t>(listed.count))]
                      : policy);
        }
    }
    EXPECT_GT(placements, 1000);
    EXPECT_GT(otherChoices, 10);
}

struct RolloutCase {
    std::uint32_t deal;
    int wastePiles;
    int choicesMade; // before the rollout starts
    bool careless;   // the choices made as afterCarelessPlay makes them
    int level;
    std::int64_t stepLimit;
    bool jitter;
};

class NestedRolloutTest : public ::testing::TestWithParam<RolloutCase> {};

TEST_P(NestedRolloutTest, ReturnsTheLineOfTryingEveryOptionAfterTheSameWork) {
    const RolloutCase& c = GetParam();
    const Position start = c.careless ? afterCarelessPlay(c.deal, c.wastePiles, c.choicesMade)
                                      : afterRandomChoices(c.deal, c.wastePiles, c.choicesMade);
    if (c.careless) {
        Choices plays;
        Position noneUpturned = start;
        noneUpturned.upturned = 0;
        listChoices(noneUpturned, plays);
        ASSERT_GT(plays.count, 0) << "no free card fits a foundation";
    }
    SearchClock clock = SearchClock::counting(c.stepLimit, {});
    SearchClock referenceClock = SearchClock::counting(c.stepLimit, {});
    RolloutJitter jitter{SolverRandom(c.deal), 5};
    RolloutJitter referenceJitter{SolverRandom(c.deal), 5};
    const RolloutLine line = nestedRollout(start, c.level, clock, c.jitter ? &jitter : nullptr);
    const RolloutLine reference =
        referenceRollout(start, c.level, referenceClock, c.jitter ? &referenceJitter : nullptr);
    EXPECT_EQ(line.score, reference.score);
    EXPECT_EQ(line.moves, reference.moves);
    EXPECT_EQ(clock.steps(), referenceClock.steps());

    // The line is legal from the start and ends at its score.
    Position replayed = start;
    for (const Move& move : line.moves) {
        ASSERT_TRUE(isLegal(replayed, move));
        apply(replayed, move);
    }
    EXPECT_TRUE(isOver(replayed));
    EXPECT_EQ(finalScore(replayed), line.score);
}

INSTANTIATE_TEST_SUITE_P(
    LevelsClocksAndJitter, NestedRolloutTest,
    ::testing::Values(RolloutCase{1, 4, 0, false, 1, INT64_MAX, false},
                      RolloutCase{1, 4, 6, true, 0, INT64_MAX, false},
                      RolloutCase{1, 4, 6, true, 1, INT64_MAX, false},
                      RolloutCase{28, 4, 0, false, 1, INT64_MAX, false}, // won at level one
                      RolloutCase{5, 4, 12, false, 1, INT64_MAX, false},
                      RolloutCase{7, 5, 20, false, 1, INT64_MAX, false},
                      RolloutCase{11, 6, 30, false, 1, INT64_MAX, false},
                      RolloutCase{3, 4, 0, false, 1, 60, false}, // the clock runs out mid-search
                      RolloutCase{30, 4, 0, false, 1, INT64_MAX, true},
                      RolloutCase{2, 4, 4, false, 2, 400, false},
                      RolloutCase{9, 5, 8, false, 2, 300, true}),
    [](const ::testing::TestParamInfo<RolloutCase>& info) {
        const RolloutCase& c = info.param;
        return "Deal" + std::to_string(c.deal) + "Piles" + std::to_string(c.wastePiles) + "After" +
               std::to_string(c.choicesMade) + (c.careless ? "Careless" : "") + "Level" +
               std::to_string(c.level) +
               (c.stepLimit == INT64_MAX ? "" : "Steps" + std::to_string(c.stepLimit)) +
               (c.jitter ? "Jitter" : "");
    });

} // namespace
} // namespace mero::solver
