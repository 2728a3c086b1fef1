// Counting finished games, record times and the record holder's text.
#include "records/Statistics.h"

#include <gtest/gtest.h>

namespace mero {
namespace {

TEST(Statistics, AverageRunsOverEveryFinishedGame) {
    LevelStats stats;
    recordGameResult(stats, false, 10);
    EXPECT_EQ(stats.games, 1);
    EXPECT_EQ(stats.won, 0);
    EXPECT_EQ(stats.mostCardsLeft, 10);
    EXPECT_EQ(stats.averageCardsLeft, 10);

    recordGameResult(stats, true, 0);
    EXPECT_EQ(stats.games, 2);
    EXPECT_EQ(stats.won, 1);
    EXPECT_EQ(stats.mostCardsLeft, 10);
    EXPECT_EQ(stats.averageCardsLeft, 5);

    recordGameResult(stats, false, 3);
    EXPECT_EQ(stats.games, 3);
    EXPECT_EQ(stats.mostCardsLeft, 10);
    EXPECT_EQ(stats.averageCardsLeft, 4); // 13 div 3
}

TEST(Statistics, AWonGameCountsNoCardsLeft) {
    LevelStats stats;
    recordGameResult(stats, true, 17);
    EXPECT_EQ(stats.mostCardsLeft, 0);
    EXPECT_EQ(stats.averageCardsLeft, 0);
}

TEST(Statistics, GamesWrapAtSixteenBitsAndTheAverageStillWeighsTheEarlierGames) {
    LevelStats stats;
    stats.games = 65535;
    stats.won = 65535;
    stats.averageCardsLeft = 20;
    recordGameResult(stats, true, 0);
    EXPECT_EQ(stats.games, 0);
    EXPECT_EQ(stats.won, 0);
    // (0 + 20 × 65535) div 65536
    EXPECT_EQ(stats.averageCardsLeft, 19);

    recordGameResult(stats, false, 52);
    EXPECT_EQ(stats.games, 1);
    EXPECT_EQ(stats.averageCardsLeft, 52); // n is 0 again: the old average drops out
}

struct RecordCase {
    int bestTime;
    std::int32_t elapsed;
    bool record;
};

class RecordTime : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordTime, BeatsTheFastestTimeOrIsTheFirst) {
    LevelStats stats;
    stats.bestTime = static_cast<std::uint16_t>(GetParam().bestTime);
    EXPECT_EQ(isRecordTime(stats, GetParam().elapsed), GetParam().record);
}

INSTANTIATE_TEST_SUITE_P(Times, RecordTime,
                         testing::Values(RecordCase{0, 5000, true}, RecordCase{0, 70000, true},
                                         RecordCase{120, 119, true}, RecordCase{120, 120, false},
                                         RecordCase{120, 121, false},
                                         RecordCase{65535, 65536, false},
                                         RecordCase{40000, 39999, true}));

struct DefaultNameCase {
    const char* holder;
    const char* name;
};

class DefaultName : public testing::TestWithParam<DefaultNameCase> {};

TEST_P(DefaultName, IsTheHolderWithoutItsDate) {
    EXPECT_EQ(defaultRecordName(GetParam().holder), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Holders, DefaultName,
    testing::Values(DefaultNameCase{"Player One 3-15-91", "Player One"},
                    DefaultNameCase{"Pat 7-4-92", "Pat"}, DefaultNameCase{" 7-4-92", " "},
                    DefaultNameCase{"Pat   7-4-92", "Pat"}, DefaultNameCase{"Pat", ""},
                    DefaultNameCase{"", ""}, DefaultNameCase{"A 1", "A"},
                    // A damaged holder never proposes more than the prompt takes.
                    DefaultNameCase{"abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuv x",
                                    "abcdefghijklmnopqrstuvwxyzabcdefghijklm"}));

TEST(Statistics, HolderTextTrimsTheNameAndAddsTheDate) {
    EXPECT_EQ(holderText("Pat  ", "7-4-92"), "Pat 7-4-92");
    EXPECT_EQ(holderText("  Pat", "7-4-92"), "  Pat 7-4-92");
    EXPECT_EQ(holderText("", "7-4-92"), " 7-4-92");
    EXPECT_EQ(holderText("   ", "7-4-92"), " 7-4-92");
}

TEST(Statistics, HolderTextIsCutToFiftyCharacters) {
    const std::string longName(60, 'n');
    EXPECT_EQ(holderText(longName, "7-4-92"), std::string(50, 'n'));
    const std::string name48(48, 'n');
    EXPECT_EQ(holderText(name48, "7-4-92"), name48 + " 7");
    // Blanks beyond the first 50 characters do not shorten a name cut there.
    EXPECT_EQ(holderText(std::string(45, 'n') + std::string(10, ' ') + "x", "1-1-01"),
              std::string(45, 'n') + " 1-1-");
}

TEST(Statistics, StoringARecordKeepsTheLowSixteenBitsOfTheTime) {
    LevelStats stats;
    storeRecord(stats, 70000, "Pat  ", "7-4-92");
    EXPECT_EQ(stats.bestTime, 70000 - 65536);
    EXPECT_EQ(stats.holder.text(), "Pat 7-4-92");
}

} // namespace
} // namespace mero
