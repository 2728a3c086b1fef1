// The user's profile: entries, defaults and the length limit.
#include "platform/Profile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name makes each file unique to its test, and the process id separates
        // concurrent runs. Parameterized names such as "EntryReadsAsItsLeadingNumber/0" contain
        // '/', which would be taken as a folder, so it is replaced with '-'.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        path = std::filesystem::temp_directory_path() /
               ("mero-profile-" + std::to_string(::getpid()) + "-" + name + ".ini");
    }
    // std::filesystem::remove on an absent path returns false without throwing, so tests that
    // never write a file also tear down. It also removes the empty folder created in the pipe
    // test.
    void TearDown() override { std::filesystem::remove(path); }
    // Each call truncates and rewrites the whole file. The temporary stream is flushed and closed
    // at the end of the statement.
    void write(const std::string& text) { std::ofstream(path) << text; }
    // A new Profile is made for every read, so each read sees the current file contents.
    int getProfileInt(std::string_view section, std::string_view key, int defaultValue) const {
        return Profile(path.string()).getInt(section, key, defaultValue);
    }
    std::string getProfileString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue, int maxLength) const {
        return Profile(path.string()).getString(section, key, defaultValue, maxLength);
    }

    std::filesystem::path path;
};

TEST_F(ProfileTest, AbsentFileGivesTheDefaults) {
    EXPECT_EQ(getProfileInt("intl", "iDate", 0), 0);
    EXPECT_EQ(getProfileString("intl", "sDate", "-", 1), "-");
}

TEST_F(ProfileTest, EntriesAreReadFromTheirSectionRegardlessOfCase) {
    // [windows] also holds iDate=7, which must not leak into [Intl]. Section and key match without
    // regard to case, and the spaces around "IDATE" and "2" are ignored.
    write("; settings\n[windows]\niDate=7\n\n[Intl]\n  IDATE = 2 \nsDate=/\n");
    EXPECT_EQ(getProfileInt("intl", "iDate", 0), 2);
    EXPECT_EQ(getProfileString("intl", "sDate", "-", 1), "/");
    EXPECT_EQ(getProfileInt("intl", "iTime", 5), 5) << "absent key";
    EXPECT_EQ(getProfileInt("colors", "iDate", 9), 9) << "absent section";
}

TEST_F(ProfileTest, LinesEndingInCarriageReturnsAndALastLineWithoutEndAreRead) {
    write("[intl]\r\niDate=2\r\nsDate=/");
    EXPECT_EQ(getProfileInt("intl", "iDate", 0), 2);
    EXPECT_EQ(getProfileString("intl", "sDate", "-", 1), "/");
}

TEST_F(ProfileTest, StringIsCutToItsRoomAndAnEmptyEntryStaysEmpty) {
    write("[intl]\nsDate=.-/\nsList=\n");
    // maxLength counts characters: 1 keeps only ".", 255 keeps the whole entry, and 0 gives an
    // empty string.
    EXPECT_EQ(getProfileString("intl", "sDate", "-", 1), ".");
    EXPECT_EQ(getProfileString("intl", "sDate", "-", 255), ".-/");
    // An entry that is present but empty yields "", not the default.
    EXPECT_EQ(getProfileString("intl", "sList", "-", 1), "");
    EXPECT_EQ(getProfileString("intl", "sDate", "-", 0), "");
}

TEST_F(ProfileTest, ASeparatorIsOneWholeCharacterInEitherEncoding) {
    // In UTF-8 the dot is two bytes, but with maxLength 1 the whole character is still kept.
    write("[intl]\nsDate=·/\n");
    EXPECT_EQ(getProfileString("intl", "sDate", "-", 1), "·");
    write("[intl]\nsDate=\xB7/\n"); // the same dot as an old Windows-1252 profile holds it
    EXPECT_EQ(getProfileString("intl", "sDate", "-", 1), "·");
}

TEST_F(ProfileTest, AByteOrderMarkIsNoPartOfTheFirstLine) {
    write("\xEF\xBB\xBF[intl]\niDate=1\n");
    EXPECT_EQ(getProfileInt("intl", "iDate", 0), 1);
}

TEST_F(ProfileTest, APipeOrAFolderInThePlaceOfTheFileReadsAsNoFile) {
    // A named pipe takes the profile's place. Opening it for reading would wait for a writer.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(getProfileInt("intl", "iDate", 7), 7); // it would block here if it opened it
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_EQ(getProfileString("intl", "sDate", "-", 1), "-");
}

struct NumberCase {
    const char* text;
    int expected;
};

// The same fixture is used, with a NumberCase for each instance.
class ProfileNumbers : public ProfileTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(ProfileNumbers, EntryReadsAsItsLeadingNumber) {
    write(std::string("[intl]\niDate=") + GetParam().text + "\n");
    EXPECT_EQ(getProfileInt("intl", "iDate", 99), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, ProfileNumbers,
                         ::testing::Values(NumberCase{"1", 1}, NumberCase{"12abc", 12},
                                           NumberCase{"abc", 0}, NumberCase{"", 0},
                                           NumberCase{"-3", -3},
                                           NumberCase{"99999999999999", 2147483647}));

} // namespace
} // namespace platform
