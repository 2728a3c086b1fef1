// Saving never loses the player's records: the old file is replaced only by a complete
// new one.
#include "DiskRoom.h"
#include "RawRecordBytes.h"
#include "Unprivileged.h"
#include "records/RecordsFileStorage.h"
#include "support/TemporaryDirectory.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mero {
namespace {

using namespace testing_support;
namespace fs = std::filesystem;

// If stat fails, the zero-initialised struct gives 0.
ino_t inodeOf(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_ino;
}

class RecordsFileSave : public testing::Test {
protected:
    // The old file holds 392 bytes of 0x11 behind a "1.12" version, and the record has 42 Easy
    // games, so the bytes alone tell old and new apart.
    void SetUp() override {
        oldFile.assign(392, 0x11);
        putText(oldFile, 0, "1.12");
        writeWholeFile(path, oldFile);
        record.levels[Easy].games = 42;
    }

    TemporaryDirectory directory;
    // Declared after directory, which is initialised first, so the temporary folder exists by the
    // time this path is named in it.
    std::string path = directory.file("MEROPAT.DAT");
    Bytes oldFile;
    RecordsFile record = defaultRecordsFile();
};

TEST_F(RecordsFileSave, ReplacesTheOldFileAndLeavesNothingBesideIt) {
    ASSERT_TRUE(saveRecordsFile(record, path));
    const Bytes saved = readWholeFile(path);
    ASSERT_EQ(saved.size(), 392u);
    // Offset 109 holds the Easy games word, 42 in the new record.
    EXPECT_EQ(rawWord(saved, levelOffset(Easy)), 42);
    // No pending file is left, and the folder holds only the records file.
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
    // The save truncates: the 108 extra bytes of the old 500-byte file do not survive.
    EXPECT_EQ(std::filesystem::file_size(path), 392u);
}

// The folder cannot be written: 0555, and the check runs as a user who does not own it or
// as the owner (see Unprivileged.h).
class RecordsFileSaveInLockedFolder : public RecordsFileSave {
protected:
    // The file gets its own permissions first, then the folder is set to 0555 so that nothing can
    // be created, renamed or removed in it.
    void lockFolder(fs::perms filePermissions) {
        fs::permissions(path, filePermissions);
        fs::permissions(directory.path(), fs::perms(0555));
    }
};

TEST_F(RecordsFileSaveInLockedFolder, AWritableFileIsRewrittenInPlace) {
    const ino_t inode = inodeOf(path);
    lockFolder(fs::perms(0666));
    // With no write access to the folder, the save can only succeed by writing into the existing
    // file.
    EXPECT_TRUE(inUnprivilegedChild([&] { return bool(saveRecordsFile(record, path)); }));
    const Bytes saved = readWholeFile(path);
    ASSERT_EQ(saved.size(), 392u);
    EXPECT_EQ(rawWord(saved, levelOffset(Easy)), 42);
    // The same inode shows the file was rewritten in place rather than replaced by another file.
    EXPECT_EQ(inodeOf(path), inode);
}

TEST_F(RecordsFileSaveInLockedFolder, AReadOnlyFileFailsAndStaysWhole) {
    lockFolder(fs::perms(0444));
    EXPECT_TRUE(inUnprivilegedChild([&] {
        const SaveResult result = saveRecordsFile(record, path);
        // The save must fail, and its failure text must contain the path.
        return !result && result.failure.find(path) != std::string::npos;
    }));
    EXPECT_EQ(readWholeFile(path), oldFile);
}

TEST_F(RecordsFileSave, ASymbolicLinkHasItsTargetSaved) {
    fs::create_directory(directory.file("real"));
    writeWholeFile(directory.file("real/records"), oldFile);
    fs::remove(path);
    // A relative link target resolves against the link's folder, so the link points at
    // real/records.
    fs::create_symlink("real/records", path);
    ASSERT_TRUE(saveRecordsFile(record, path));
    // The link is still a link, not replaced by a plain file.
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(rawWord(readWholeFile(directory.file("real/records")), levelOffset(Easy)), 42);
    // The target's folder holds only the target, so no pending file was left beside it.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(directory.file("real")), fs::directory_iterator()), 1);
}

TEST_F(RecordsFileSave, TheFileKeepsItsPermissions) {
    fs::permissions(path, fs::perms(0640));
    ASSERT_TRUE(saveRecordsFile(record, path));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0640));
}

TEST_F(RecordsFileSave, APipeOrAFolderInThePlaceOfTheFileIsLeftAloneAndNamed) {
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // A save that opened the pipe for writing would wait here for a reader; returning at all shows
    // the file's type is checked first.
    SaveResult result = saveRecordsFile(record, path); // would block here if it opened it
    EXPECT_FALSE(result);
    EXPECT_EQ(result.failure, path + " is not a plain file (a named pipe or a device)");
    EXPECT_TRUE(fs::is_fifo(path));
    fs::remove(path);
    fs::create_directory(path);
    result = saveRecordsFile(record, path);
    EXPECT_EQ(result.failure, path + " is a folder");
    // The folder is left where it is, not removed to make room.
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(RecordsFileSave, ASaveIntoAMissingDirectoryFailsQuietly) {
    // A path inside a folder that does not exist just returns false.
    EXPECT_FALSE(saveRecordsFile(record, directory.file("gone/MEROPAT.DAT")));
    EXPECT_EQ(readWholeFile(path), oldFile);
}

TEST_F(RecordsFileSave, ASaveThatRunsOutOfRoomLeavesTheOldFileWholeAndNothingBesideIt) {
    // The file size limit is set in a child process so it never touches the test process.
    EXPECT_TRUE(inChildProcess([&] {
        // leaveRoomOnDisk(100) caps any file at 100 bytes, so writing the 392-byte new file fails
        // with EFBIG; if the limit cannot be set, "no limit" makes the check fail.
        const SaveResult result =
            leaveRoomOnDisk(100) ? saveRecordsFile(record, path) : SaveResult{"no limit"};
        // The failure names the pending file with the system's text for EFBIG.
        return result.failure == pendingSavePath(path) + ": File too large";
    }));
    EXPECT_EQ(readWholeFile(path), oldFile);
    // After the failed save only the old records file remains; the partly written new file is
    // gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.path()), fs::directory_iterator()), 1);
}

// Whatever an interrupted save, or anyone, left under the new file's name, the save goes
// through and never writes through it; a folder there, which may hold something, is kept.
struct StaleNewFileCase {
    // Label shown when a save in this case fails.
    const char* what;
    // Plants something at the pending path; it may use the victim file as a link target.
    std::function<void(const std::string& pending, const std::string& victim)> leave;
    // Whether what was planted must still exist after the save.
    bool kept;
};

class RecordsFileSaveOverStaleNewFile : public RecordsFileSave,
                                        public testing::WithParamInterface<StaleNewFileCase> {};

TEST_P(RecordsFileSaveOverStaleNewFile, SavesAndLeavesNoFileOfItsOwnBehind) {
    const std::string victim = directory.file("victim");
    const Bytes victimBytes(7, 0x44);
    // A 7-byte file that would change if a save wrote through a link.
    writeWholeFile(victim, victimBytes);
    const std::string pending = pendingSavePath(path);
    GetParam().leave(pending, victim);
    ASSERT_TRUE(saveRecordsFile(record, path)) << GetParam().what;
    EXPECT_EQ(rawWord(readWholeFile(path), levelOffset(Easy)), 42);
    // The victim's bytes are unchanged: the save never wrote through the planted link.
    EXPECT_EQ(readWholeFile(victim), victimBytes);
    // symlink_status counts a dangling link as present, so "a link to nowhere" must really be
    // gone.
    EXPECT_EQ(fs::exists(fs::symlink_status(pending)), GetParam().kept);
    // The save a moment later goes through the same way.
    record.levels[Easy].games = 43;
    ASSERT_TRUE(saveRecordsFile(record, path));
    EXPECT_EQ(rawWord(readWholeFile(path), levelOffset(Easy)), 43);
    const auto entries =
        std::distance(fs::directory_iterator(directory.path()), fs::directory_iterator());
    // Two entries are the records file and the victim, plus the kept folder when there is one.
    EXPECT_EQ(entries, GetParam().kept ? 3 : 2) << "the records, the victim and what was kept";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RecordsFileSaveOverStaleNewFile,
    testing::Values(StaleNewFileCase{"a longer file",
                                     [](const std::string& pending, const std::string&) {
                                         // A stale file longer than a record, which would keep
                                         // trailing bytes if it were only overwritten.
                                         writeWholeFile(pending, Bytes(1000, 0x33));
                                     },
                                     false},
                    StaleNewFileCase{"a link to another file",
                                     [](const std::string& pending, const std::string& victim) {
                                         fs::create_symlink(victim, pending);
                                     },
                                     false},
                    StaleNewFileCase{"a link to nowhere",
                                     [](const std::string& pending, const std::string&) {
                                         fs::create_symlink("nowhere", pending);
                                     },
                                     false},
                    StaleNewFileCase{"a folder with a file in it",
                                     [](const std::string& pending, const std::string&) {
                                         // A folder with content is the one case that is kept; the
                                         // save still goes through.
                                         fs::create_directory(pending);
                                         writeWholeFile(pending + "/kept", Bytes(3, 0x55));
                                     },
                                     true}));

// A file the player may not write is never replaced, directly or through a link, though
// the folder it is in may be written: the save fails and names it. The check runs as a user
// without the power to write where the file system says no (see Unprivileged.h), and as the
// test's own user, also the superuser: a file no one may write is kept as it is by anyone.
struct ReadOnlyCase {
    // Whether path is a link to the read-only file "real" or is that file itself.
    bool throughLink;
    // Whether the save runs in inUnprivilegedChild or as the test's own user.
    bool unprivileged;
};

class RecordsFileSaveOfReadOnlyFile : public RecordsFileSave,
                                      public testing::WithParamInterface<ReadOnlyCase> {};

TEST_P(RecordsFileSaveOfReadOnlyFile, IsRefusedAndNamesTheFile) {
    const auto [throughLink, unprivileged] = GetParam();
    const std::string target = throughLink ? directory.file("real") : path;
    if (throughLink) {
        fs::rename(path, target);
        // The relative target "real" resolves in the same folder as the link.
        fs::create_symlink("real", path);
    }
    fs::permissions(target, fs::perms(0444));
    // The folder is writable, so a save that replaced the file by rename could succeed; the
    // refusal has to come from the file's own permissions.
    fs::permissions(directory.path(), fs::perms(0777));
    const auto refused = [&] {
        // The failure names the target, not the link.
        return saveRecordsFile(record, path).failure == target + ": Permission denied";
    };
    EXPECT_TRUE(unprivileged ? inUnprivilegedChild(refused) : refused());
    EXPECT_EQ(readWholeFile(target), oldFile);
    EXPECT_EQ(fs::is_symlink(path), throughLink);
    // Link and target, or the file alone: no pending file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.path()), fs::directory_iterator()),
              throughLink ? 2 : 1);
}

// All four combinations of direct or linked file and unprivileged or own user.
INSTANTIATE_TEST_SUITE_P(DirectlyAndThroughALink, RecordsFileSaveOfReadOnlyFile,
                         testing::Values(ReadOnlyCase{false, true}, ReadOnlyCase{true, true},
                                         ReadOnlyCase{false, false}, ReadOnlyCase{true, false}));

} // namespace
} // namespace mero
