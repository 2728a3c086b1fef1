// The help file beside the program wins over the installed one; without either the program
// names the place beside it.
#include "records/HelpFileLocation.h"

#include "records/TemporaryDirectory.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace mero {
namespace {

namespace fs = std::filesystem;

class HelpFileLocation : public testing::Test {
protected:
    // Builds usr/bin and usr/share/merovantile under the temporary root, so each test only adds
    // the help files it needs.
    HelpFileLocation() {
        fs::create_directories(root.path() / "usr/bin");
        fs::create_directories(root.path() / "usr/share/merovantile");
    }
    void put(const std::string& relative) const { std::ofstream(root.path() / relative) << "help"; }
    // The trailing slash lets findHelpFile append a name or a relative folder directly; the
    // expected results are plain concatenations, with ".." left unresolved.
    std::string program() const { return (root.path() / "usr/bin/").string(); }

    testing_support::TemporaryDirectory root;
};

TEST_F(HelpFileLocation, BesideTheProgramFirst) {
    put("usr/bin/MEROPAT.HLP");
    put("usr/share/merovantile/MEROPAT.HLP");
    // With both files present, the one beside the program is chosen.
    EXPECT_EQ(findHelpFile(program(), "../share/merovantile"), program() + "MEROPAT.HLP");
}

TEST_F(HelpFileLocation, ThenInTheInstalledDataFolder) {
    put("usr/share/merovantile/MEROPAT.HLP");
    EXPECT_EQ(findHelpFile(program(), "../share/merovantile"),
              program() + "../share/merovantile/MEROPAT.HLP");
}

TEST_F(HelpFileLocation, NowhereNamesThePlaceBesideTheProgram) {
    EXPECT_EQ(findHelpFile(program(), "../share/merovantile"), program() + "MEROPAT.HLP");
    // An empty data folder also falls back to the name beside the program.
    EXPECT_EQ(findHelpFile(program(), ""), program() + "MEROPAT.HLP");
}

} // namespace
} // namespace mero
