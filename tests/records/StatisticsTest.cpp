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

TEST(Statistics, ALongNameIsCutSoThatTheDateStaysWhole) {
    EXPECT_EQ(holderText(std::string(60, 'n'), "7-4-92"), std::string(43, 'n') + " 7-4-92");
    EXPECT_EQ(holderText(std::string(48, 'n'), "7-4-92"), std::string(43, 'n') + " 7-4-92");
    // Blanks left at the end of the cut name are dropped before the date.
    EXPECT_EQ(holderText(std::string(42, 'n') + "  x", "12-31-99"),
              std::string(41, 'n') + " 12-31-99");
}

// What the holder field holds, as bytes, and what it reads back as.
struct StoredHolderCase {
    std::string name;
    std::string date;
    std::string storedBytes;
    std::string readBack;
};

class StoredHolder : public testing::TestWithParam<StoredHolderCase> {};

TEST_P(StoredHolder, KeepsWholeCharactersAndTheDate) {
    LevelStats stats;
    storeRecord(stats, 42, GetParam().name, GetParam().date);
    EXPECT_EQ(stats.holder.text(), GetParam().storedBytes);
    EXPECT_EQ(storedHolderText(stats), GetParam().readBack);
}

const std::string Accented39 = "Éléonore François-Ångström Œuvre €àèìòù";
const std::string Greek39 = "Αθηνά Παπαδοπούλου Κωνσταντινοπουλίτισσ";

INSTANTIATE_TEST_SUITE_P(
    Names, StoredHolder,
    testing::Values(
        // Every character has a place in Windows-1252: one byte each, as the old files hold.
        StoredHolderCase{Accented39, "7-4-92",
                         "\xC9l\xE9onore Fran\xE7ois-\xC5ngstr\xF6m \x8Cuvre "
                         "\x80\xE0\xE8\xEC\xF2\xF9 7-4-92",
                         Accented39 + " 7-4-92"},
        // Greek takes two bytes a letter in UTF-8: the name is cut by whole letters.
        StoredHolderCase{Greek39, "7-4-92", "Αθηνά Παπαδοπούλου Κων 7-4-92",
                         "Αθηνά Παπαδοπούλου Κων 7-4-92"},
        // One letter outside Windows-1252 stores the whole text, date included, as UTF-8.
        StoredHolderCase{"Жé", "3·15·91", "Жé 3·15·91", "Жé 3·15·91"},
        // Windows-1252 bytes that would read as other UTF-8 text are stored as UTF-8.
        StoredHolderCase{"Ã©", "1-1-01", "Ã© 1-1-01", "Ã© 1-1-01"}));

TEST(Statistics, StoredHolderTextReadsOldWindows1252Bytes) {
    LevelStats stats;
    stats.holder.assign("Ren\xE9"
                        "e \x93Q\x94 3-15-91");
    EXPECT_EQ(storedHolderText(stats), "Renée “Q” 3-15-91");
}

TEST(Statistics, StoringARecordKeepsATimeBeyondTheFieldAsTheLongestItHolds) {
    for (const std::int32_t seconds : {65535, 65536, 70000, 2147483647}) {
        LevelStats stats;
        storeRecord(stats, seconds, "Pat  ", "7-4-92");
        EXPECT_EQ(stats.bestTime, 65535) << seconds;
        EXPECT_EQ(stats.holder.text(), "Pat 7-4-92");
    }
}

} // namespace
} // namespace mero
