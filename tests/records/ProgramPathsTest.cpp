// The data and help files beside the program's own executable.
#include "records/ProgramPaths.h"

#include <gtest/gtest.h>

namespace mero {
namespace {

// An executable path in, and the two file paths expected from it.
struct PathCase {
    std::string executable;
    std::string dataFile;
    std::string helpFile;
};

class ProgramDirectory : public testing::TestWithParam<PathCase> {};

TEST_P(ProgramDirectory, EndsAtTheLastSeparator) {
    const ProgramPaths paths = programPathsFrom(GetParam().executable);
    EXPECT_EQ(paths.dataFilePath, GetParam().dataFile);
    EXPECT_EQ(paths.helpFilePath, GetParam().helpFile);
}

// The directory runs up to and including the last '/'; with no slash, or an empty path, only the
// bare names remain. Only '/' separates, so in /opt/a.b/c:d\e the dot, colon and backslash stay
// inside names, and the cut falls after a.b/.
INSTANTIATE_TEST_SUITE_P(
    Executables, ProgramDirectory,
    testing::Values(PathCase{"/usr/games/mero/merovantile", "/usr/games/mero/MEROPAT.DAT",
                             "/usr/games/mero/MEROPAT.HLP"},
                    PathCase{"/merovantile", "/MEROPAT.DAT", "/MEROPAT.HLP"},
                    PathCase{"merovantile", "MEROPAT.DAT", "MEROPAT.HLP"},
                    PathCase{"", "MEROPAT.DAT", "MEROPAT.HLP"},
                    PathCase{"/opt/a.b/c:d\\e", "/opt/a.b/MEROPAT.DAT", "/opt/a.b/MEROPAT.HLP"},
                    // A deep directory is kept whole: a cut path would name another file.
                    PathCase{"/" + std::string(300, 'd') + "/mero",
                             "/" + std::string(300, 'd') + "/MEROPAT.DAT",
                             "/" + std::string(300, 'd') + "/MEROPAT.HLP"}));

TEST(ProgramPaths, TheRunningProgramFindsItsOwnPath) {
    // The path must be absolute and must name this test binary, records_tests.
    const std::string path = readExecutablePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_NE(path.find("records_tests"), std::string::npos) << path;
}

} // namespace
} // namespace mero
