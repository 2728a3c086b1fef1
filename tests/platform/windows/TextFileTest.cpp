// Whole small files read into memory: bytes kept as they are, and what cannot be read refused.
#include "platform/TextFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own folder, named after the process id and the test name.
        folder = std::filesystem::temp_directory_path() /
                 ("mero-textfile-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    // remove_all deletes the folder together with the files and the pipe created in it.
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string write(const std::string& name, const std::string& bytes) {
        const auto path = folder / name;
        // Binary mode writes bytes such as '\r' unchanged.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    std::filesystem::path folder;
};

TEST_F(TextFileTest, KeepsEveryByteOfAFileLongerThanOneRead) {
    // 10000 bytes, with a NUL first, a CR at 4096 and a LF last. Every byte must come back
    // unchanged, and an empty file must give an empty string rather than nullopt.
    std::string bytes(10000, 'x');
    bytes[0] = '\0';
    bytes[4096] = '\r';
    bytes.back() = '\n';
    EXPECT_EQ(readTextFile(write("long.txt", bytes)), bytes);
    EXPECT_EQ(readTextFile(write("empty.txt", "")), std::string());
}

TEST_F(TextFileTest, RefusesWhatIsAbsentUnreadableOrTooLarge) {
    EXPECT_EQ(readTextFile((folder / "absent.txt").string()), std::nullopt);
    EXPECT_EQ(readTextFile(folder.string()), std::nullopt) << "a folder";
    // /dev/zero never ends, so reading it would not finish.
    EXPECT_EQ(readTextFile("/dev/zero"), std::nullopt) << "a device";
    const std::string pipe = (folder / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(readTextFile(pipe), std::nullopt) << "a named pipe, never waited on";
    const std::string path = write("large.txt", std::string(5000, 'y'));
    // The second argument is a size limit, and it is inclusive: a 5000-byte file is refused at
    // 4999 and read at 5000.
    EXPECT_EQ(readTextFile(path, 4999), std::nullopt);
    EXPECT_EQ(readTextFile(path, 5000)->size(), 5000u);
}

} // namespace
} // namespace platform
