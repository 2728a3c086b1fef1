// The committed images are exactly what the generator draws today.
#include "resources/ImageFile.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <unistd.h>

namespace resourcetest {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh output folder filled by one run of the generator, and the folder is
// removed again afterwards, so the tests never read the committed resources as the generator's
// output.
class GeneratorOutput : public ::testing::Test {
protected:
    // The process id in the name keeps test processes that run at the same time from writing into
    // one folder.
    fs::path output = fs::temp_directory_path() / ("mero-artgen-" + std::to_string(getpid()));

    void SetUp() override {
        // Clearing first means files left by an earlier process with the same id cannot pass for
        // today's output.
        fs::remove_all(output);
        // Both paths are wrapped in single quotes so a space in either survives the shell.
        const std::string command = std::string("'") + MERO_ARTGEN + "' '" + output.string() + "'";
        // A fatal failure in SetUp skips the test body, so no comparison runs on a folder the
        // generator never filled.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    void TearDown() override { fs::remove_all(output); }

    // Only bare file names go into the sorted set, so two roots can be compared whatever order the
    // directory lists them in; a missing folder makes directory_iterator throw.
    static std::set<std::string> filesUnder(const fs::path& root, const char* folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(root / folder))
            names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(GeneratorOutput, MatchesCommittedFilesByteForByte) {
    for (const char* folder : {"bitmaps", "icons", "cursors"}) {
        const auto generated = filesUnder(output, folder);
        // The set comparison reports added and missing files, so the byte check below only looks
        // at names that exist on both sides.
        EXPECT_EQ(generated, filesUnder(resourcesDir(), folder))
            << "files in " << folder << " differ: run merovantile-artgen resources/";
        for (const auto& name : generated) {
            const fs::path committed = resourcesDir() / folder / name;
            if (fs::exists(committed)) {
                EXPECT_EQ(readBytes(output / folder / name), readBytes(committed))
                    << folder << "/" << name << " is stale: run merovantile-artgen resources/";
            }
        }
    }
}

TEST_F(GeneratorOutput, SecondRunWritesTheSameBytes) {
    const fs::path again = output / "again";
    // The second run writes into a subfolder of the first, which filesUnder never lists because it
    // looks only inside the named folders.
    const std::string command = std::string("'") + MERO_ARTGEN + "' '" + again.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* folder : {"bitmaps", "icons", "cursors"})
        for (const auto& name : filesUnder(output, folder))
            EXPECT_EQ(readBytes(output / folder / name), readBytes(again / folder / name)) << name;
}

TEST(GeneratorUsage, WithoutAnOutputFolderFailsWithUsage) {
    // With no argument the generator must exit non-zero; its usage text on stderr is thrown away.
    EXPECT_NE(std::system((std::string("'") + MERO_ARTGEN + "' 2>/dev/null").c_str()), 0);
}

} // namespace
} // namespace resourcetest
