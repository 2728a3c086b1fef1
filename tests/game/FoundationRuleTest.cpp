// The foundations' counting rule: start at rank i, count by i, wrap from King to Ace.
#include "GameStateBuilder.h"
#include "game/Rules.h"
#include "support/SequenceRank.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace mero {
namespace {

using testing_support::emptyTable;
using testing_support::fillFoundationTo;

struct SequenceCase {
    int foundation;
    const char* sequence;
};

// Joins the abbreviations for sequence positions 1 to 13 with single spaces, the form the expected
// strings use. RankAbbrev is indexed by rank.
std::string joinedSequence(const std::function<std::uint8_t(int)>& rankAt) {
    std::string text;
    for (int k = 1; k <= 13; ++k) {
        text += (k > 1 ? " " : "") + std::string(RankAbbrev[rankAt(k)]);
    }
    return text;
}

class FoundationSequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(FoundationSequence, SequenceRankGivesTheWholeSequence) {
    const int i = GetParam().foundation;
    EXPECT_EQ(joinedSequence([i](int k) { return sequenceRank(i, k); }), GetParam().sequence);
}

TEST_P(FoundationSequence, NextNeededWalksTheSameSequenceUntilFull) {
    const int i = GetParam().foundation;
    GameState state = emptyTable();
    // The array is indexed by sequence position 1–13, and slot 0 is unused.
    std::array<std::uint8_t, 14> placed{};
    for (int k = 1; k <= 13; ++k) {
        // fillFoundationTo rebuilds the pile from empty each time, so after step k it holds
        // exactly k cards.
        fillFoundationTo(state, i, k);
        placed[k] = rankOfCard(state.foundation(i).top());
        EXPECT_EQ(isFoundationFull(state, i), k == 13) << "after " << k << " cards";
        if (k < 13) {
            // After k cards, nextNeeded must name the rank at position k + 1.
            EXPECT_EQ(nextNeeded(state, i), sequenceRank(i, k + 1)) << "after " << k;
        }
    }
    EXPECT_EQ(joinedSequence([&](int k) { return placed[k]; }), GetParam().sequence);
}

// Each step adds i and takes 13 off past the King. For foundation 3 that gives 12 + 3 = 15 → 2.
// Every sequence ends on K because 13·i is a multiple of 13.
INSTANTIATE_TEST_SUITE_P(FourFoundations, FoundationSequence,
                         testing::Values(SequenceCase{1, "A 2 3 4 5 6 7 8 9 10 J Q K"},
                                         SequenceCase{2, "2 4 6 8 10 Q A 3 5 7 9 J K"},
                                         SequenceCase{3, "3 6 9 Q 2 5 8 J A 4 7 10 K"},
                                         SequenceCase{4, "4 8 Q 3 7 J 2 6 10 A 5 9 K"}));

struct TopCase {
    int foundation;
    int topRank;
    int needed;
};

class NextAfterTop : public testing::TestWithParam<TopCase> {};

TEST_P(NextAfterTop, WrapsPastTheKingWithOneSubtraction) {
    const TopCase& c = GetParam();
    GameState state = emptyTable();
    // Code 3·13 + rank puts the top card among the diamonds (40–52), a suit no foundation is
    // dealt.
    state.pile(foundationId(c.foundation)).push(static_cast<Card>(3 * 13 + c.topRank));
    EXPECT_EQ(nextNeeded(state, c.foundation), c.needed);
}

// The cases trace the wrap: {3,12}: 15 − 13 = 2; {1,13}: 14 − 13 = 1; {4,9}: 13, with no wrap. The
// largest sum, 13 + 4 = 17, needs only one subtraction.
INSTANTIATE_TEST_SUITE_P(WrapEdges, NextAfterTop,
                         testing::Values(TopCase{3, 12, 2}, TopCase{4, 11, 2}, TopCase{2, 12, 1},
                                         TopCase{4, 9, 13}, TopCase{1, 12, 13}, TopCase{1, 13, 1}));

TEST(FoundationRule, SuitsAreNeverCompared) {
    GameState state = emptyTable();
    // Foundation 3 now needs a Jack, so the Jack of each suit (codes 11, 24, 37, 50) must be
    // accepted.
    fillFoundationTo(state, 3, 7); // 3 6 9 Q 2 5 8
    for (int suit = 0; suit < 4; ++suit) {
        // The upturned pile is emptied each time, so only the current Jack lies there.
        state.pile(PileId::Upturned) = CardPile{};
        state.pile(PileId::Upturned).push(static_cast<Card>(suit * 13 + 11));
        EXPECT_TRUE(check(state, Move::toFoundation(PileId::Upturned, 3)).allowed());
    }
}

} // namespace
} // namespace mero
