// Reading rank, suit letter and words from card codes, including codes that are no card.
#include "game/Card.h"

#include <gtest/gtest.h>

namespace mero {
namespace {

// Each case pairs a raw code with the rank and suit letter it should read as. Codes run in blocks
// of 13 per suit, so code 14 reads as rank 1 of 'H' and code 40 as rank 1 of 'D'.
struct CardCase {
    int code;
    int rank;
    char suit;
};

class CardReading : public testing::TestWithParam<CardCase> {};

TEST_P(CardReading, RankAndSuitFollowTheSuitBlocks) {
    const CardCase& c = GetParam();
    // The int is cast to Card so that codes outside 1–52, such as 0 and 255, can be fed in as
    // well.
    EXPECT_EQ(rankOf(static_cast<Card>(c.code)), c.rank);
    EXPECT_EQ(suitLetterOf(static_cast<Card>(c.code)), c.suit);
}

// The cases sit at both ends of each 13-code block, where an off-by-one would show. Codes 0, 53
// and 255 name no card and are expected to read as rank 1 of 'S'.
INSTANTIATE_TEST_SUITE_P(BlockEdgesAndNonCards, CardReading,
                         testing::Values(CardCase{1, 1, 'S'}, CardCase{13, 13, 'S'},
                                         CardCase{14, 1, 'H'}, CardCase{26, 13, 'H'},
                                         CardCase{27, 1, 'C'}, CardCase{39, 13, 'C'},
                                         CardCase{40, 1, 'D'}, CardCase{52, 13, 'D'},
                                         CardCase{0, 1, 'S'}, CardCase{53, 1, 'S'},
                                         CardCase{255, 1, 'S'}));

struct WordsCase {
    int rank;
    const char* words;
};

class RankWords : public testing::TestWithParam<WordsCase> {};

TEST_P(RankWords, FollowTheArticleA) {
    EXPECT_EQ(cardWords(static_cast<std::uint8_t>(GetParam().rank)), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfRank, RankWords,
                         testing::Values(WordsCase{1, "n Ace"}, WordsCase{2, " 2"},
                                         WordsCase{7, " 7"}, WordsCase{8, "n 8"},
                                         WordsCase{9, " 9"}, WordsCase{10, " 10"},
                                         WordsCase{11, " Jack"}, WordsCase{12, " Queen"},
                                         WordsCase{13, " King"}, WordsCase{0, "???"},
                                         WordsCase{14, "???"}, WordsCase{255, "???"}));

} // namespace
} // namespace mero
