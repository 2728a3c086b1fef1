// The records file byte for byte: where each field lies, which files load, which fall
// back to the defaults, and what survives a load and a save.
#include "records/RecordsFile.h"

#include "RawRecordBytes.h"
#include "support/TemporaryDirectory.h"
#include "records/RecordsFileStorage.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace mero {
namespace {

using namespace testing_support;

// A valid "1.12" file whose every byte differs from the defaults: flags and the
// difficulty inverted, counts and texts set, reserved, spare and text tails patterned.
Bytes distinctiveFile() {
    // 392 bytes is a whole record; the k*7+3 pattern fills the reserved bytes, the spare bytes and
    // the text tails, so a loader that dropped or moved any byte would change the result.
    Bytes bytes(392);
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        bytes[k] = static_cast<std::uint8_t>(k * 7 + 3);
    }
    putText(bytes, 0, "1.12");
    // Settings bytes 96..104 are changingDeck, greenBackground, difficulty, wastePileCount,
    // startMaximized, handCursor, hintWindowShown, dragCards and autoReminders, as the
    // saved-record test checks. Each flag here is the opposite of its default, and difficulty 2 is
    // Hard.
    const std::uint8_t settings[] = {0, 0, 2, 4, 0, 0, 1, 0, 1};
    std::copy(std::begin(settings), std::end(settings), bytes.begin() + 96);
    // Hint window X and Y are little-endian words at 105 and 107; 40000 needs the full unsigned 16
    // bits.
    putWord(bytes, 105, 0x1234);
    putWord(bytes, 107, 40000);
    for (int level = 0; level < 3; ++level) {
        // Levels start at 109 and take 61 bytes each: five words (10 bytes), then the holder text
        // as a length byte and 50 characters; 109+3*61 is 292, where the spare bytes begin.
        const std::size_t at = levelOffset(level);
        putWord(bytes, at + 0, 1000 + level);
        putWord(bytes, at + 2, 500 + level);
        putWord(bytes, at + 4, 40 + level);
        putWord(bytes, at + 6, 65000 + level);
        putWord(bytes, at + 8, 95 + level);
        // The holder names differ by 0, 1 or 2 '!' per level, so two swapped entries would show.
        putText(bytes, at + 10, "Pat 7-4-92" + std::string(level, '!'));
    }
    return bytes;
}

Bytes wholeBytes(const RecordsFile& record) {
    const RecordsFileBytes bytes = toBytes(record);
    return Bytes(bytes.begin(), bytes.end());
}

// Everything after the head: settings, statistics and spare bytes.
Bytes toBytesBody(const RecordsFile& record) {
    const Bytes bytes = wholeBytes(record);
    // Offset 96 is where the settings start; the bytes before it are the version and the reserved
    // head.
    return Bytes(bytes.begin() + 96, bytes.end());
}

class RecordsFileOnDisk : public testing::Test {
protected:
    TemporaryDirectory directory;
    std::string path = directory.file("MEROPAT.DAT");
};

TEST_F(RecordsFileOnDisk, ASavedRecordHasEveryFieldAtItsOffset) {
    RecordsFile record = defaultRecordsFile();
    // Every value differs from its default; Intermediate is stored as 1.
    record.settings = {.changingDeck = false,
                       .greenBackground = true,
                       .difficulty = Intermediate,
                       .wastePileCount = 5,
                       .startMaximized = false,
                       .handCursor = true,
                       .hintWindowShown = true,
                       .dragCards = false,
                       .autoReminders = true,
                       .hintWindowX = 0x1234,
                       .hintWindowY = 40000};
    // reserved spans 11..95 and spare spans 292..391, and both are checked at each end below.
    record.reserved.fill(0xAB);
    record.spare.fill(0xCD);
    LevelStats& hard = record.levels[Hard];
    hard.games = 65535;
    // 258 (0x0102) and 513 (0x0201) each have two non-zero bytes, so a swapped byte order would
    // fail.
    hard.won = 258;
    hard.mostCardsLeft = 44;
    hard.averageCardsLeft = 513;
    hard.bestTime = 95;
    hard.holder.assign("Pat 7-4-92");

    ASSERT_TRUE(saveRecordsFile(record, path));
    const Bytes bytes = readWholeFile(path);
    ASSERT_EQ(bytes.size(), 392u);
    EXPECT_EQ(rawText(bytes, 0), "1.12");
    EXPECT_EQ(bytes[11], 0xAB);
    EXPECT_EQ(bytes[95], 0xAB);
    const Bytes settings(bytes.begin() + 96, bytes.begin() + 105);
    EXPECT_EQ(settings, (Bytes{0, 1, 1, 5, 0, 1, 1, 0, 1}));
    EXPECT_EQ(rawWord(bytes, 105), 0x1234);
    EXPECT_EQ(rawWord(bytes, 107), 40000);
    const std::size_t at = levelOffset(Hard);
    // 109 + 2*61 = 231.
    EXPECT_EQ(at, 231u);
    EXPECT_EQ(rawWord(bytes, at), 65535);
    EXPECT_EQ(rawWord(bytes, at + 2), 258);
    EXPECT_EQ(rawWord(bytes, at + 4), 44);
    EXPECT_EQ(rawWord(bytes, at + 6), 513);
    EXPECT_EQ(rawWord(bytes, at + 8), 95);
    EXPECT_EQ(rawText(bytes, at + 10), "Pat 7-4-92");
    EXPECT_EQ(rawWord(bytes, levelOffset(Easy)), 0);
    EXPECT_EQ(bytes[292], 0xCD);
    EXPECT_EQ(bytes[391], 0xCD);
}

TEST_F(RecordsFileOnDisk, LoadingAndSavingAWholeFileChangesNoByte) {
    // The round trip must keep every byte, including the reserved and spare bytes and the bytes
    // past each holder's length.
    const Bytes original = distinctiveFile();
    writeWholeFile(path, original);
    const RecordsFile record = loadRecordsFile(path);
    EXPECT_EQ(record.settings.difficulty, Hard);
    EXPECT_EQ(record.levels[Intermediate].holder.text(), "Pat 7-4-92!");

    ASSERT_TRUE(saveRecordsFile(record, path));
    EXPECT_EQ(readWholeFile(path), original);
}

TEST_F(RecordsFileOnDisk, AMissingFileGivesTheFirstStartDefaults) {
    const RecordsFile record = loadRecordsFile(path);
    const Settings& s = record.settings;
    EXPECT_TRUE(s.greenBackground && s.changingDeck && s.startMaximized && s.handCursor &&
                s.dragCards);
    EXPECT_FALSE(s.autoReminders || s.hintWindowShown);
    EXPECT_EQ(s.difficulty, Easy);
    EXPECT_EQ(s.wastePileCount, 6);
    EXPECT_EQ(s.hintWindowX, 0);
    EXPECT_EQ(s.hintWindowY, 0);

    ASSERT_TRUE(saveRecordsFile(record, path));
    // Expected default file: the version, the nine default setting bytes, and zeros everywhere
    // else.
    Bytes expected(392, 0);
    putText(expected, 0, "1.12");
    const std::uint8_t settings[] = {1, 1, 0, 6, 1, 1, 0, 1, 0};
    std::copy(std::begin(settings), std::end(settings), expected.begin() + 96);
    EXPECT_EQ(readWholeFile(path), expected);
}

// FreshDefaults is the whole default record; DefaultsKeepingHead keeps bytes 11..95 from the file
// and defaults the body; Loaded is the file's first 392 bytes as they are.
enum class Outcome { FreshDefaults, DefaultsKeepingHead, Loaded };

struct FileCase {
    const char* name;
    std::size_t size;
    std::string version;
    Outcome outcome;
};

class FileContents : public testing::TestWithParam<FileCase> {
protected:
    TemporaryDirectory directory;
    std::string path = directory.file("MEROPAT.DAT");
};

TEST_P(FileContents, LoadAsTheirSizeAndVersionAllow) {
    const FileCase& c = GetParam();
    Bytes file = distinctiveFile();
    // Padding to 500 with 0x5A before writing the version and cutting to size lets one builder
    // make both short and long files.
    file.resize(500, 0x5A);
    putText(file, 0, c.version);
    file.resize(c.size);
    writeWholeFile(path, file);

    const RecordsFile record = loadRecordsFile(path);
    const RecordsFileBytes loaded = toBytes(record);
    // Whatever was read, the loaded record carries version 1.12.
    EXPECT_EQ(record.version.text(), "1.12");
    const Bytes body(loaded.begin() + 96, loaded.end());
    switch (c.outcome) {
    case Outcome::Loaded:
        // For a longer file only the first 392 bytes are compared; the rest is ignored.
        EXPECT_TRUE(std::equal(loaded.begin(), loaded.end(), file.begin()));
        break;
    case Outcome::DefaultsKeepingHead:
        EXPECT_TRUE(std::equal(loaded.begin() + 11, loaded.begin() + 96, file.begin() + 11));
        EXPECT_EQ(body, toBytesBody(defaultRecordsFile()));
        break;
    case Outcome::FreshDefaults:
        EXPECT_EQ(Bytes(loaded.begin(), loaded.end()), wholeBytes(defaultRecordsFile()));
        break;
    }
}

// Files below 96 bytes keep nothing. Files of 96 to 391 bytes, or with a version other than
// exactly "1.12" (a trailing blank or a prefix does not match), keep the head and default the
// rest. Files of 392 bytes or more with the right version load as they are. The last argument
// names each case.
INSTANTIATE_TEST_SUITE_P(
    SizesAndVersions, FileContents,
    testing::Values(FileCase{"Empty", 0, "1.12", Outcome::FreshDefaults},
                    FileCase{"ShortOfTheHead", 95, "1.12", Outcome::FreshDefaults},
                    FileCase{"HeadOnly", 96, "1.12", Outcome::DefaultsKeepingHead},
                    FileCase{"CutShort", 200, "1.12", Outcome::DefaultsKeepingHead},
                    FileCase{"OneByteShort", 391, "1.12", Outcome::DefaultsKeepingHead},
                    FileCase{"Whole", 392, "1.12", Outcome::Loaded},
                    FileCase{"Longer", 500, "1.12", Outcome::Loaded},
                    FileCase{"OlderVersion", 392, "1.11", Outcome::DefaultsKeepingHead},
                    FileCase{"VersionWithABlank", 392, "1.12 ", Outcome::DefaultsKeepingHead},
                    FileCase{"VersionPrefix", 392, "1.1", Outcome::DefaultsKeepingHead},
                    FileCase{"OlderAndShort", 50, "1.0", Outcome::FreshDefaults}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.name; });

TEST_F(RecordsFileOnDisk, ADamagedDifficultyIsPlayedAsEasyAndNothingElseChanges) {
    Bytes file = distinctiveFile();
    // Byte 98 is the difficulty; 7 is none of Easy, Intermediate or Hard.
    file[98] = 7;
    file[96] = 2; // a flag byte other than 0 or 1 reads as set
    writeWholeFile(path, file);
    const RecordsFile record = loadRecordsFile(path);
    EXPECT_EQ(record.settings.difficulty, Easy);
    EXPECT_TRUE(record.settings.changingDeck);
    // Other fields keep the file's values: 4 waste piles, and 1000+2 games for Hard.
    EXPECT_EQ(record.settings.wastePileCount, 4);
    EXPECT_EQ(record.levels[Hard].games, 1002);
    // currentLevelStats returns the Easy entry itself, the statistics of the difficulty that is
    // played instead.
    EXPECT_EQ(&currentLevelStats(record), &record.levels[Easy]);
}

TEST_F(RecordsFileOnDisk, TextLengthsBeyondTheirFieldReadAsTheMaximum) {
    Bytes file = distinctiveFile();
    // A length byte of 200 in a field with room for 50.
    file[levelOffset(Easy) + 10] = 200;
    writeWholeFile(path, file);
    const RecordsFile record = loadRecordsFile(path);
    const std::string_view holder = record.levels[Easy].holder.text();
    // Clamped to 50: the first 10 are the real name and the rest are the pattern bytes that follow
    // it.
    EXPECT_EQ(holder.size(), 50u);
    EXPECT_EQ(holder.substr(0, 10), "Pat 7-4-92");
    EXPECT_EQ(record.levels[Intermediate].holder.text(), "Pat 7-4-92!");
}

TEST(RecordsFile, ResetStatisticsZeroesEveryLevelAndKeepsTheSettings) {
    RecordsFile record = recordsFromFileContents(distinctiveFile());
    resetStatistics(record);
    const RecordsFileBytes bytes = toBytes(record);
    // Bytes 109..291 are the three 61-byte level entries, all zeroed.
    EXPECT_TRUE(
        std::all_of(bytes.begin() + 109, bytes.begin() + 292, [](auto b) { return b == 0; }));
    EXPECT_EQ(record.settings.difficulty, Hard);
    // The first spare byte keeps the file's value.
    EXPECT_EQ(bytes[292], distinctiveFile()[292]);
}

} // namespace
} // namespace mero
