// The foundations' counting rule: start at rank i, count by i, wrap from King to Ace.
#include "game/FoundationRule.h"

#include "TableBuilder.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace mero {
namespace {

using testing_support::cardOfRank;
using testing_support::fillFoundation;
using testing_support::setUpDealtTable;

struct SequenceCase {
    int foundation;
    const char* sequence;
};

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
    Table table;
    std::array<std::uint8_t, 14> placed{};
    for (int k = 1; k <= 13; ++k) {
        fillFoundation(table, i, k);
        placed[k] = topSlot(table.foundation(i)).rank;
        EXPECT_EQ(isFull(table, i), k == 13) << "after " << k << " cards";
        if (k < 13) {
            EXPECT_EQ(nextNeeded(table, i), sequenceRank(i, k + 1)) << "after " << k;
        }
    }
    EXPECT_EQ(joinedSequence([&](int k) { return placed[k]; }), GetParam().sequence);
}

INSTANTIATE_TEST_SUITE_P(FourFoundations, FoundationSequence,
                         testing::Values(SequenceCase{1, "A 2 3 4 5 6 7 8 9 10 J Q K"},
                                         SequenceCase{2, "2 4 6 8 10 Q A 3 5 7 9 J K"},
                                         SequenceCase{3, "3 6 9 Q 2 5 8 J A 4 7 10 K"},
                                         SequenceCase{4, "4 8 Q 3 7 J 2 6 10 A 5 9 K"}));

TEST(FoundationRule, AfterTheDealFoundationsNeedTwoFourSixEight) {
    Table table;
    setUpDealtTable(table);
    EXPECT_EQ(nextNeeded(table, 1), 2);
    EXPECT_EQ(nextNeeded(table, 2), 4);
    EXPECT_EQ(nextNeeded(table, 3), 6);
    EXPECT_EQ(nextNeeded(table, 4), 8);
}

struct TopCase {
    int foundation;
    int topRank;
    int needed;
};

class NextAfterTop : public testing::TestWithParam<TopCase> {};

TEST_P(NextAfterTop, WrapsPastTheKingWithOneSubtraction) {
    const TopCase& c = GetParam();
    Table table;
    setUpDealtTable(table);
    pushCard(table.foundation(c.foundation), cardOfRank(c.topRank, 3));
    EXPECT_EQ(nextNeeded(table, c.foundation), c.needed);
}

INSTANTIATE_TEST_SUITE_P(WrapEdges, NextAfterTop,
                         testing::Values(TopCase{3, 12, 2}, TopCase{4, 11, 2}, TopCase{2, 12, 1},
                                         TopCase{4, 9, 13}, TopCase{1, 12, 13}, TopCase{1, 13, 1}));

TEST(FoundationRule, SuitsAreNeverCompared) {
    Table table;
    setUpDealtTable(table);
    fillFoundation(table, 3, 7); // 3 6 9 Q 2 5 8
    for (int suit = 0; suit < 4; ++suit) {
        EXPECT_TRUE(fitsFoundation(table, 3, rankOf(cardOfRank(11, suit))));
    }
    EXPECT_FALSE(fitsFoundation(table, 3, 10));
}

TEST(FoundationRule, AFullFoundationTakesNothing) {
    Table table;
    setUpDealtTable(table);
    fillFoundation(table, 2, 13);
    // On a full foundation the formula comes back to 2; the fit must still be refused.
    EXPECT_EQ(nextNeeded(table, 2), 2);
    EXPECT_FALSE(fitsFoundation(table, 2, 2));
}

} // namespace
} // namespace mero
