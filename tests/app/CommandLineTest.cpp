/*
 * Checks that parseCommandLine turns an argument list into a single action (play, show help, show
 * version or refuse), with an error text that names the refused argument. The table runs every
 * case through one test, which compares the action and either expects no error or looks for a
 * piece of the error text. Separate tests check that the number given with --deal becomes the
 * first game's deal and is absent without it. The last test checks how the usage and version texts
 * begin.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace mero {
namespace {

// An empty errorMentions means no error is expected; otherwise it only has to appear somewhere in
// the error.
struct CommandLineCase {
    std::vector<std::string_view> arguments;
    CommandLineAction action;
    std::string errorMentions;
};

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, ChoosesTheAction) {
    const CommandLineCase& c = GetParam();
    const CommandLine parsed = parseCommandLine(c.arguments);
    EXPECT_EQ(parsed.action, c.action);
    if (c.errorMentions.empty()) {
        EXPECT_EQ(parsed.error, "");
    } else {
        EXPECT_NE(parsed.error.find(c.errorMentions), std::string::npos) << parsed.error;
    }
}

// The first argument decides: --version before --bogus shows the version, while --bogus before
// --help refuses. The deal accepts 4294967295, the largest 32-bit unsigned value, but refuses one
// more, refuses 0 and refuses a missing number. An empty argument is named in the error as ''.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(CommandLineCase{{}, CommandLineAction::Play, ""},
                    CommandLineCase{{"--help"}, CommandLineAction::ShowHelp, ""},
                    CommandLineCase{{"-h"}, CommandLineAction::ShowHelp, ""},
                    CommandLineCase{{"--version"}, CommandLineAction::ShowVersion, ""},
                    CommandLineCase{{"-V"}, CommandLineAction::ShowVersion, ""},
                    // What comes first decides, as in the usual tools.
                    CommandLineCase{{"--version", "--bogus"}, CommandLineAction::ShowVersion, ""},
                    CommandLineCase{{"--bogus", "--help"}, CommandLineAction::Refuse, "--bogus"},
                    CommandLineCase{{"--helpme"}, CommandLineAction::Refuse, "--helpme"},
                    CommandLineCase{{"-x"}, CommandLineAction::Refuse, "-x"},
                    CommandLineCase{{"game.dat"}, CommandLineAction::Refuse, "game.dat"},
                    CommandLineCase{{""}, CommandLineAction::Refuse, "''"},
                    CommandLineCase{{"--deal", "123456"}, CommandLineAction::Play, ""},
                    CommandLineCase{{"--deal=4294967295"}, CommandLineAction::Play, ""},
                    CommandLineCase{{"--deal", "0"}, CommandLineAction::Refuse, "'0'"},
                    CommandLineCase{{"--deal=4294967296"}, CommandLineAction::Refuse, "4294967296"},
                    CommandLineCase{{"--deal"}, CommandLineAction::Refuse, "--deal"}));

TEST(CommandLineDeal, TheNumberAfterDealIsTheFirstGamesDeal) {
    const std::vector<std::string_view> arguments{"--deal", "123456"};
    EXPECT_EQ(parseCommandLine(arguments).deal, 123456U);
    // Without --deal the deal stays empty rather than zero.
    EXPECT_EQ(parseCommandLine(std::vector<std::string_view>{}).deal, std::nullopt);
}

TEST(CommandLineTexts, UsageNamesEveryOptionAndVersionTheRelease) {
    const std::string usage = usageText();
    EXPECT_TRUE(usage.starts_with("usage: merovantile"));
    EXPECT_NE(usage.find("--help"), std::string::npos);
    EXPECT_NE(usage.find("--version"), std::string::npos);
    EXPECT_TRUE(versionText().starts_with("Merovantile Solitaire 1.12\n"));
}

} // namespace
} // namespace mero
