// Saving never loses the player's records: the old file is replaced only by a complete
// new one.
#include "RawRecordBytes.h"
#include "support/TemporaryDirectory.h"
#include "records/RecordsFileStorage.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace mero {
namespace {

using namespace testing_support;

class RecordsFileSave : public testing::Test {
protected:
    void SetUp() override {
        oldFile.assign(392, 0x11);
        putText(oldFile, 0, "1.12");
        writeWholeFile(path, oldFile);
        record.levels[Easy].games = 42;
    }

    TemporaryDirectory directory;
    std::string path = directory.file("MEROPAT.DAT");
    Bytes oldFile;
    RecordsFile record = defaultRecordsFile();
};

TEST_F(RecordsFileSave, ReplacesTheOldFileAndLeavesNothingBesideIt) {
    ASSERT_TRUE(saveRecordsFile(record, path));
    const Bytes saved = readWholeFile(path);
    ASSERT_EQ(saved.size(), 392u);
    EXPECT_EQ(rawWord(saved, levelOffset(Easy)), 42);
    EXPECT_FALSE(std::filesystem::exists(pendingSavePath(path)));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(RecordsFileSave, ALongerOldFileShrinksToTheRecord) {
    Bytes longer = oldFile;
    longer.resize(500, 0x22);
    writeWholeFile(path, longer);
    ASSERT_TRUE(saveRecordsFile(record, path));
    EXPECT_EQ(std::filesystem::file_size(path), 392u);
}

TEST_F(RecordsFileSave, ASaveThatCannotWriteItsNewFileLeavesTheOldOneWhole) {
    // The new file's name is taken by a directory, so it cannot be created.
    std::filesystem::create_directory(pendingSavePath(path));
    EXPECT_FALSE(saveRecordsFile(record, path));
    EXPECT_EQ(readWholeFile(path), oldFile);
}

TEST_F(RecordsFileSave, ASaveIntoAnUnwritableDirectoryLeavesTheOldFileWhole) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    std::filesystem::permissions(directory.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_FALSE(saveRecordsFile(record, path));
    EXPECT_EQ(readWholeFile(path), oldFile);
}

TEST_F(RecordsFileSave, ASaveIntoAMissingDirectoryFailsQuietly) {
    EXPECT_FALSE(saveRecordsFile(record, directory.file("gone/MEROPAT.DAT")));
    EXPECT_EQ(readWholeFile(path), oldFile);
}

TEST_F(RecordsFileSave, AStaleNewFileFromAnInterruptedSaveIsOverwritten) {
    writeWholeFile(pendingSavePath(path), Bytes(1000, 0x33));
    ASSERT_TRUE(saveRecordsFile(record, path));
    EXPECT_EQ(std::filesystem::file_size(path), 392u);
    EXPECT_FALSE(std::filesystem::exists(pendingSavePath(path)));
}

} // namespace
} // namespace mero
