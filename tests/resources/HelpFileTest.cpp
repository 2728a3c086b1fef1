// The help text: its form (topics), the counting sequences its table prints and the everyday
// names Search finds.
#include "platform/help/HelpTopics.h"
#include "resources/ImageFile.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace resourcetest {
namespace {

// The file is split on '\n' only, so a '\r' before it stays at the end of each line.
std::vector<std::string> helpLines() {
    const auto bytes = readBytes(resourcesDir() / "help" / "MEROPAT.HLP");
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(HelpFile, StartsWithATopicAndNamesEveryMenu) {
    const auto lines = helpLines();
    ASSERT_FALSE(lines.empty());
    // rfind with start 0 is a starts-with test: the very first line must be a "# " heading.
    EXPECT_EQ(lines.front().rfind("# ", 0), 0u);
    // All headings are joined into one string and each topic is found by substring, so "Game Menu"
    // also matches a heading such as "# The Game Menu".
    std::string headings;
    for (const auto& line : lines)
        if (line.rfind("# ", 0) == 0)
            headings += line + "\n";
    for (const char* topic : {"Game Menu", "Edit Menu", "Options Menu", "Hints Menu", "Help Menu",
                              "Hint Window", "Right Mouse Button", "Statistics", "Strategy"})
        EXPECT_NE(headings.find(topic), std::string::npos) << topic;
}

// Each "Foundation N (by N):" table row lists the ranks that foundation takes, in order, one a
// cell.
TEST(HelpFile, SequenceTableFollowsTheCountingRule) {
    // The empty entry at index 0 lets rank numbers 1 to 13 index the table directly.
    const char* abbreviations[] = {"",  "A", "2", "3",  "4", "5", "6",
                                   "7", "8", "9", "10", "J", "Q", "K"};
    int rows = 0;
    for (const auto& line : helpLines()) {
        const auto start = line.find("Foundation ");
        const auto colon = line.find("):");
        // Only lines that begin with '|' and hold both "Foundation " and "):" count as table rows;
        // every other line is skipped.
        if (line.rfind("|", 0) != 0 || start == std::string::npos || colon == std::string::npos)
            continue;
        // The step is the single digit right after "Foundation " (11 characters), so a step of 10
        // or more would not be read.
        const int step = line[start + 11] - '0';
        std::istringstream cells(line.substr(colon + 2));
        std::vector<std::string> shown;
        // Cells are split on '|'; a cell holding only spaces adds no rank, so the shown list has
        // one entry per filled cell.
        for (std::string cell; std::getline(cells, cell, '|');) {
            std::istringstream words(cell);
            std::string rank;
            if (words >> rank)
                shown.push_back(rank);
            // Once a rank is read, a second extraction from the same cell must fail, or the cell
            // holds two ranks.
            EXPECT_FALSE(words >> rank) << "two ranks in one cell: " << cell;
        }
        std::vector<std::string> expected;
        for (int position = 1; position <= 13; ++position)
            expected.push_back(abbreviations[(position * step - 1) % 13 + 1]);
        EXPECT_EQ(shown, expected) << line;
        ++rows;
    }
    // Exactly four rows must have been found and checked.
    EXPECT_EQ(rows, 4);
}

// A search phrase a player might type, with the title of the topic it must find.
struct EverydayName {
    const char* words;
    const char* topic;
};

class HelpIndex : public ::testing::TestWithParam<EverydayName> {};

// A player searches by the names of what the game offers, not by the help's headings: each is
// an index word of the help, and Search lists the topic about it.
TEST_P(HelpIndex, EverydayNameIsAnIndexWordThatFindsItsTopic) {
    const auto bytes = readBytes(resourcesDir() / "help" / "MEROPAT.HLP");
    const platform::HelpDocument document = platform::makeHelpDocument(
        platform::parseHelpText(std::string(bytes.begin(), bytes.end())));
    const std::string words = GetParam().words;
    // The phrase must equal one of some topic's index words exactly, case included, not merely
    // appear inside one.
    const bool indexed =
        std::any_of(document.topics.begin(), document.topics.end(), [&](const auto& topic) {
            return std::find(topic.indexWords.begin(), topic.indexWords.end(), words) !=
                   topic.indexWords.end();
        });
    EXPECT_TRUE(indexed) << words;
    std::vector<std::string> titles;
    // topicsContaining gives positions into document.topics, which are turned into titles so the
    // expected title can be looked up by its exact text.
    for (const int found : platform::topicsContaining(document, words))
        titles.push_back(document.topics[static_cast<std::size_t>(found)].title);
    EXPECT_NE(std::find(titles.begin(), titles.end(), GetParam().topic), titles.end())
        << words << " does not find " << GetParam().topic;
}

// Each pair below becomes its own test, so a missing index word is reported on its own.
INSTANTIATE_TEST_SUITE_P(Names, HelpIndex,
                         ::testing::Values(EverydayName{"keyboard", "Keys"},
                                           EverydayName{"deal number", "The Game Menu"},
                                           EverydayName{"hint", "The Hints Menu"},
                                           EverydayName{"record", "Statistics and Record Times"},
                                           EverydayName{"statistics",
                                                        "Statistics and Record Times"},
                                           EverydayName{"undo", "Undo"}));

} // namespace
} // namespace resourcetest
