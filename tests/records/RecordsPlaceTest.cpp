// Where the records file lives, and its keeping over a run: read from the earlier place until
// the new one holds a file, the folder made at the first save, a failure told once.
#include "records/RecordsPlace.h"

#include "DiskRoom.h"
#include "RawRecordBytes.h"
#include "records/RecordsFileStorage.h"
#include "records/RecordsKeeper.h"
#include "support/TemporaryDirectory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace mero {
namespace {

using namespace testing_support;
namespace fs = std::filesystem;

TEST(RecordsPlace, TheUserPlaceFollowsTheDataHome) {
    EXPECT_EQ(userRecordsPath("/data", "/home/pat"), "/data/merovantile/MEROPAT.DAT");
    EXPECT_EQ(userRecordsPath(nullptr, "/home/pat"),
              "/home/pat/.local/share/merovantile/MEROPAT.DAT");
    // A relative or empty data home is no place, as the base directory rules say.
    EXPECT_EQ(userRecordsPath("", "/home/pat"), "/home/pat/.local/share/merovantile/MEROPAT.DAT");
    EXPECT_EQ(userRecordsPath("data", "/home/pat"),
              "/home/pat/.local/share/merovantile/MEROPAT.DAT");
    EXPECT_EQ(userRecordsPath(nullptr, nullptr), "");
}

struct PlaceCase {
    bool allowed;
    bool writable;
    std::string userPath;
    RecordsPlace expected;
};

class RecordsPlaceChoice : public testing::TestWithParam<PlaceCase> {};

TEST_P(RecordsPlaceChoice, IsBesideTheProgramOnlyWhereItMayAndCanWrite) {
    const PlaceCase& c = GetParam();
    const RecordsPlace place =
        chooseRecordsPlace("/opt/mero/MEROPAT.DAT", c.allowed, c.writable, c.userPath);
    EXPECT_EQ(place.filePath, c.expected.filePath);
    EXPECT_EQ(place.earlierPath, c.expected.earlierPath);
    EXPECT_EQ(place.makeFolder, c.expected.makeFolder);
}

const std::string UserPath = "/home/pat/.local/share/merovantile/MEROPAT.DAT";

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordsPlaceChoice,
    testing::Values(
        // A portable copy keeps its file with it.
        PlaceCase{true, true, UserPath, {"/opt/mero/MEROPAT.DAT", "", false}},
        // An installed program, or a build that keeps the file out of its folder: the user's
        // place, with the file beside the program read until that place has one.
        PlaceCase{true, false, UserPath, {UserPath, "/opt/mero/MEROPAT.DAT", true}},
        PlaceCase{false, true, UserPath, {UserPath, "/opt/mero/MEROPAT.DAT", true}},
        // No home at all: beside the program is the only place left.
        PlaceCase{false, false, "", {"/opt/mero/MEROPAT.DAT", "", false}}));

class RecordsKeeping : public testing::Test {
protected:
    void SetUp() override {
        Bytes earlier(392, 0);
        putText(earlier, 0, "1.12");
        earlier[98] = Hard;
        writeWholeFile(besidePath, earlier);
    }

    TemporaryDirectory directory;
    std::string besidePath = directory.file("MEROPAT.DAT");
    std::string userPath = directory.file("share/merovantile/MEROPAT.DAT");
    RecordsKeeper keeper{RecordsPlace{userPath, besidePath, true}};
};

TEST_F(RecordsKeeping, TheEarlierFileIsReadUntilTheNewPlaceHasOneWhichIsMadeAtTheFirstSave) {
    RecordsFile record = keeper.load();
    EXPECT_EQ(record.settings.difficulty, Hard);
    record.settings.difficulty = Intermediate;
    EXPECT_EQ(keeper.save(record), "");
    EXPECT_EQ(readWholeFile(userPath).at(98), Intermediate);
    EXPECT_EQ(keeper.load().settings.difficulty, Intermediate);
    EXPECT_EQ(fs::status(directory.file("share/merovantile")).permissions(), fs::perms(0700));
    EXPECT_EQ(readWholeFile(besidePath).at(98), Hard) << "the earlier file is left as it was";
}

TEST_F(RecordsKeeping, AFailureIsToldOnceAndTheSaveTriedAgainUntilItGoesThrough) {
    fs::create_directories(userPath); // a folder in the file's place
    RecordsFile record = keeper.load();
    const std::string failure = keeper.save(record);
    EXPECT_EQ(failure, userPath + " is a folder");
    EXPECT_EQ(saveFailureText(failure),
              "Your options and statistics could not be saved.\n\n" + userPath + " is a folder");
    EXPECT_EQ(keeper.save(record), "") << "told already";
    // A change made after that is saved, and its failure told, again.
    record.settings.autoReminders = true;
    EXPECT_EQ(keeper.save(record), failure);
    EXPECT_EQ(keeper.takeFailure(), failure);
    // Once the way is clear, the same record is written at the next save.
    fs::remove(userPath);
    EXPECT_EQ(keeper.save(record), "");
    EXPECT_EQ(keeper.load().settings.autoReminders, true);
    EXPECT_EQ(keeper.takeFailure(), "");
}

// The disk fills while the game goes on: the save of a change fails and waits to be told; at
// Exit the same record is saved again and, with room freed, nothing is lost and nothing told.
// Without room it is told at Exit with the reason of that last attempt, and only once.
TEST_F(RecordsKeeping, ASaveThatFoundTheDiskFullIsTriedAgainAtExit) {
    RecordsFile record = keeper.load();
    ASSERT_EQ(keeper.save(record), "");
    const Bytes before = readWholeFile(userPath);
    record.settings.difficulty = Easy;
    const std::string full = pendingSavePath(userPath) + ": File too large";
    EXPECT_TRUE(inChildProcess([&] {
        if (!leaveRoomOnDisk(100) || keeper.save(record) != full ||
            readWholeFile(userPath) != before) {
            return false;
        }
        freeDiskRoom();
        return keeper.save(record).empty() && keeper.takeFailure().empty() &&
               readWholeFile(userPath).at(98) == Easy;
    }));
    EXPECT_TRUE(inChildProcess([&] {
        if (!leaveRoomOnDisk(100) || keeper.save(record) != full) {
            return false;
        }
        fs::remove(userPath);
        fs::create_directory(userPath); // now failing for another reason
        const bool toldAtExit = keeper.save(record) == userPath + " is a folder" &&
                                keeper.takeFailure() == userPath + " is a folder";
        return toldAtExit && keeper.save(record).empty() && keeper.takeFailure().empty();
    }));
}
TEST_F(RecordsKeeping, TheSameRecordSavedOnceIsNotWrittenAgain) {
    const RecordsFile record = keeper.load();
    ASSERT_EQ(keeper.save(record), "");
    fs::remove(userPath);
    EXPECT_EQ(keeper.save(record), "");
    EXPECT_FALSE(fs::exists(userPath));
}

} // namespace
} // namespace mero
