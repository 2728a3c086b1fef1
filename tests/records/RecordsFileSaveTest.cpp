// Saving never loses the player's records: the old file is replaced only by a complete
// new one.
#include "RawRecordBytes.h"
#include "TemporaryDirectory.h"
#include "Unprivileged.h"
#include "records/RecordsFileStorage.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mero {
namespace {

using namespace testing_support;
namespace fs = std::filesystem;

ino_t inodeOf(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_ino;
}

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

// The folder cannot be written: 0555, and the check runs as a user who does not own it or
// as the owner (see Unprivileged.h).
class RecordsFileSaveInLockedFolder : public RecordsFileSave {
protected:
    void lockFolder(fs::perms filePermissions) {
        fs::permissions(path, filePermissions);
        fs::permissions(directory.path(), fs::perms(0555));
    }
};

TEST_F(RecordsFileSaveInLockedFolder, AWritableFileIsRewrittenInPlace) {
    const ino_t inode = inodeOf(path);
    lockFolder(fs::perms(0666));
    EXPECT_TRUE(inUnprivilegedChild([&] { return bool(saveRecordsFile(record, path)); }));
    const Bytes saved = readWholeFile(path);
    ASSERT_EQ(saved.size(), 392u);
    EXPECT_EQ(rawWord(saved, levelOffset(Easy)), 42);
    EXPECT_EQ(inodeOf(path), inode);
}

TEST_F(RecordsFileSaveInLockedFolder, AReadOnlyFileFailsAndStaysWhole) {
    lockFolder(fs::perms(0444));
    EXPECT_TRUE(inUnprivilegedChild([&] {
        const SaveResult result = saveRecordsFile(record, path);
        return !result && result.failure.find(path) != std::string::npos;
    }));
    EXPECT_EQ(readWholeFile(path), oldFile);
}

TEST_F(RecordsFileSave, ASymbolicLinkHasItsTargetSaved) {
    fs::create_directory(directory.file("real"));
    writeWholeFile(directory.file("real/records"), oldFile);
    fs::remove(path);
    fs::create_symlink("real/records", path);
    ASSERT_TRUE(saveRecordsFile(record, path));
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(rawWord(readWholeFile(directory.file("real/records")), levelOffset(Easy)), 42);
    EXPECT_EQ(
        std::distance(fs::directory_iterator(directory.file("real")), fs::directory_iterator()), 1);
}

TEST_F(RecordsFileSave, ALinkPlantedUnderTheNewFileNameIsNeverWrittenThrough) {
    const Bytes victim(7, 0x44);
    writeWholeFile(directory.file("victim"), victim);
    fs::create_symlink(directory.file("victim"), pendingSavePath(path));
    ASSERT_TRUE(saveRecordsFile(record, path));
    EXPECT_EQ(readWholeFile(directory.file("victim")), victim);
    EXPECT_EQ(rawWord(readWholeFile(path), levelOffset(Easy)), 42);
    EXPECT_FALSE(fs::exists(fs::symlink_status(pendingSavePath(path))));
}

TEST_F(RecordsFileSave, TheFileKeepsItsPermissions) {
    fs::permissions(path, fs::perms(0640));
    ASSERT_TRUE(saveRecordsFile(record, path));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
}

TEST_F(RecordsFileSave, APipeOrAFolderInThePlaceOfTheFileIsLeftAloneAndNamed) {
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    SaveResult result = saveRecordsFile(record, path); // would block here if it opened it
    EXPECT_FALSE(result);
    EXPECT_EQ(result.failure, path + " is not a plain file (a named pipe or a device)");
    EXPECT_TRUE(fs::is_fifo(path));
    fs::remove(path);
    fs::create_directory(path);
    result = saveRecordsFile(record, path);
    EXPECT_EQ(result.failure, path + " is a folder");
    EXPECT_TRUE(fs::is_directory(path));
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
