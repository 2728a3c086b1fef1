// The help text's form, its pages, its layout with tables in columns, and finding topics by
// a word; all without a window.
#include "platform/help/HelpTopics.h"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

TEST(HelpText, LinesBecomeHeadingsParagraphsItemsTablesLinksAndKeptLines) {
    // The input covers each line form: two lines joined by a space into one paragraph, a blank
    // line ending it, "- " items, an indented line kept as it is, a heading ended by CR LF, bar
    // rows, a "=>" link with trailing spaces, an "@" line and a last paragraph with no newline.
    const std::vector<HelpBlock> blocks = parseHelpText("# Title\n"
                                                        "First line\n"
                                                        "continues here.\n"
                                                        "\n"
                                                        "- one item\n"
                                                        "- two\n"
                                                        "  A  2  3   kept\n"
                                                        "# Topic\r\n"
                                                        "| F1 | Help |\n"
                                                        "|Backspace|  |Undo\n"
                                                        "=> Other topic  \n"
                                                        "@ keyboard,  deal number ,,keys\n"
                                                        "Last.");
    const std::vector<std::pair<HelpBlockKind, std::string>> expected{
        {HelpBlockKind::Heading, "Title"},
        {HelpBlockKind::Paragraph, "First line continues here."},
        {HelpBlockKind::ListItem, "one item"},
        {HelpBlockKind::ListItem, "two"},
        {HelpBlockKind::Preformatted, "  A  2  3   kept"},
        {HelpBlockKind::Heading, "Topic"},
        {HelpBlockKind::TableRow, "| F1 | Help |"},
        {HelpBlockKind::TableRow, "|Backspace|  |Undo"},
        {HelpBlockKind::TopicLink, "Other topic"},
        {HelpBlockKind::IndexWords, "keyboard,  deal number ,,keys"},
        {HelpBlockKind::Paragraph, "Last."}};
    // ASSERT rather than EXPECT, so the indexed checks below never read past the end.
    ASSERT_EQ(blocks.size(), expected.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i].kind, expected[i].first) << i;
        EXPECT_EQ(blocks[i].text, expected[i].second) << i;
    }
    // Cells are trimmed; an empty cell between bars is kept, and text after the last bar still
    // makes a cell.
    EXPECT_EQ(blocks[6].cells, (std::vector<std::string>{"F1", "Help"}));
    EXPECT_EQ(blocks[7].cells, (std::vector<std::string>{"Backspace", "", "Undo"}));
    // The "@" line keeps its raw text but splits into trimmed words, and the empty entry between
    // two commas is dropped, unlike the empty table cell above.
    EXPECT_EQ(blocks[9].cells, (std::vector<std::string>{"keyboard", "deal number", "keys"}));
}

// Every character 10 pixels wide.
int tenEach(std::string_view text, HelpLineStyle) {
    // The measure passed to layout: ten pixels per byte, whatever the style, so every width in
    // these tests is ten times a length.
    return static_cast<int>(text.size()) * 10;
}

// Collects, in page order, the text of every line with the given style.
std::vector<std::string> textsOf(const HelpPage& page, HelpLineStyle style) {
    std::vector<std::string> texts;
    for (const HelpLine& line : page.lines) {
        if (line.style == style) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

// The first heading and its text make the contents page, and only the later headings count as
// topics, so two topics here.
TEST(HelpText, ContentsLinksEveryTopicAndTopicsArePagesOfTheirOwn) {
    const HelpDocument document = makeHelpDocument(parseHelpText(
        "# Help\nintro\n# Rules\naaaa bbbb cccc dddd\n# Tips\n  keep   this   line as it is"));
    ASSERT_EQ(document.topics.size(), 2u);

    const HelpPage contents =
        layoutHelpPage(helpPageBlocks(document, HelpContentsPage), 100, tenEach);
    EXPECT_EQ(textsOf(contents, HelpLineStyle::Title), (std::vector<std::string>{"Help"}));
    EXPECT_EQ(textsOf(contents, HelpLineStyle::Body), (std::vector<std::string>{"intro"}));
    ASSERT_EQ(contents.links.size(), 2u);
    // links holds indexes into lines, and each link line carries its topic's index: Rules is 0 and
    // Tips is 1.
    EXPECT_EQ(contents.lines[static_cast<std::size_t>(contents.links[0])].text, "Rules");
    EXPECT_EQ(contents.lines[static_cast<std::size_t>(contents.links[1])].topic, 1);

    // 100 pixels hold "aaaa bbbb" (90) but not "aaaa bbbb cccc" (140).
    const HelpPage rules = layoutHelpPage(helpPageBlocks(document, 0), 100, tenEach);
    EXPECT_EQ(textsOf(rules, HelpLineStyle::Title), (std::vector<std::string>{"Rules"}));
    EXPECT_EQ(textsOf(rules, HelpLineStyle::Body),
              (std::vector<std::string>{"aaaa bbbb", "cccc dddd"}));
    EXPECT_TRUE(rules.links.empty());

    // Kept lines are not wrapped, and no other topic's text is on the page.
    const HelpPage tips = layoutHelpPage(helpPageBlocks(document, 1), 100, tenEach);
    EXPECT_EQ(textsOf(tips, HelpLineStyle::Preformatted),
              (std::vector<std::string>{"  keep   this   line as it is"}));
    EXPECT_TRUE(textsOf(tips, HelpLineStyle::Body).empty());
    // The page height must reach at least the bottom of its last line.
    EXPECT_GE(tips.height, tips.lines.back().y + HelpLineHeight);
}

TEST(HelpText, WordLongerThanALineStandsAlone) {
    const HelpPage page = layoutHelpPage(parseHelpText("x\nabcdefghijklmnop qr"), 50, tenEach);
    ASSERT_EQ(page.lines.size(), 3u);
    EXPECT_EQ(page.lines[1].text, "abcdefghijklmnop");
    EXPECT_EQ(page.lines[2].text, "qr");
}

// "the KEYS" matches the heading "The Keys" ignoring case, so it links to topic 1 and keeps its
// own wording. "Nowhere" names no topic and is laid out as plain body text.
TEST(HelpText, LinksFindTheirTopicWhateverTheCaseAndUnknownOnesStayText) {
    const HelpDocument document =
        makeHelpDocument(parseHelpText("# Help\n# Undo\n=> the KEYS\n=> Nowhere\n# The Keys\n"));
    const HelpPage undo = layoutHelpPage(helpPageBlocks(document, 0), 400, tenEach);
    ASSERT_EQ(undo.links.size(), 1u);
    const HelpLine& link = undo.lines[static_cast<std::size_t>(undo.links[0])];
    EXPECT_EQ(link.text, "the KEYS");
    EXPECT_EQ(link.topic, 1);
    EXPECT_EQ(textsOf(undo, HelpLineStyle::Body), (std::vector<std::string>{"Nowhere"}));
}

// The cells of a laid-out table by their text, with the x each starts at.
const HelpLine& cell(const HelpPage& page, const std::string& text, int row) {
    for (const HelpLine& line : page.lines) {
        if (line.text == text && line.y == page.lines.front().y + row * HelpLineHeight) {
            return line;
        }
    }
    // On a miss the test fails, but the first line is returned so the caller can still run.
    ADD_FAILURE() << "no cell " << text << " in row " << row;
    return page.lines.front();
}

// Widths at ten per character: column 1 holds "A", "10" and "y", and the widest, "10", is 20
// pixels, so "A" and "y" (10 each) sit (20 - 10) / 2 = 5 pixels in. "Foundation 1:" and "By 2:"
// start at the same x, and the two-cell row keeps the first two columns.
TEST(HelpText, TableRowsLineUpInColumnsWithShortCellsCentred) {
    const HelpPage page = layoutHelpPage(parseHelpText("| Foundation 1: | A | 10 | K |\n"
                                                       "| By 2: | 10 | Q | K |\n"
                                                       "| x | y |\n"),
                                         400, tenEach);
    for (const HelpLine& line : page.lines) {
        EXPECT_EQ(line.style, HelpLineStyle::Body) << line.text << ": proportional, not fixed";
    }
    // Column 1 is as wide as "10"; "A" sits centred in it, five pixels in.
    EXPECT_EQ(cell(page, "A", 0).x, cell(page, "10", 1).x + 5);
    EXPECT_EQ(cell(page, "K", 0).x, cell(page, "K", 1).x);
    // Text columns start at the same place whatever their width; a short row keeps its columns.
    EXPECT_EQ(cell(page, "Foundation 1:", 0).x, cell(page, "By 2:", 1).x);
    EXPECT_EQ(cell(page, "y", 2).x, cell(page, "10", 1).x + 5);
    // Columns never touch: "Foundation 1:" ends 130 pixels after its start.
    EXPECT_GE(cell(page, "10", 1).x, cell(page, "By 2:", 1).x + 130 + HelpColumnGap);
    EXPECT_GE(cell(page, "Q", 1).x, cell(page, "10", 1).x + 20 + HelpColumnGap);
}

TEST(HelpText, NarrowPageKeepsTheLeastGapBetweenColumns) {
    // Both cells are 40 pixels wide and, with the gap, cannot fit in 50 pixels. The second column
    // still starts exactly 40 + HelpColumnGap after the first.
    const HelpPage page = layoutHelpPage(parseHelpText("| aaaa | bbbb |\n"), 50, tenEach);
    ASSERT_EQ(page.lines.size(), 2u);
    EXPECT_EQ(page.lines[1].x - page.lines[0].x, 40 + HelpColumnGap);
}

struct SearchCase {
    const char* word;
    std::vector<int> topics;
};

class HelpSearch : public ::testing::TestWithParam<SearchCase> {};

// Topic indexes are Undo 0, Keys 1, Winning 2 and Tips 3; the contents text is no topic. Worked
// cases: "undo" hits Undo by its title, Keys by a table cell and Winning by "undone", since a word
// may begin a longer one. "do" begins no word, and "slow" begins "slowly". Several words must all
// be in one topic, in any order, and case and spaces around the word are ignored.
TEST_P(HelpSearch, FindsTheTopicsWithAWordBeginningSo) {
    const HelpDocument document =
        makeHelpDocument(parseHelpText("# Help\nundo is mentioned in the introduction only\n"
                                       "# Undo\nTakes back a move.\n"
                                       "# Keys\n@ keyboard, arrow keys\n| Backspace | Undo |\n"
                                       "# Winning\nA won game can no longer be undone.\n"
                                       "# Tips\nMostly redo nothing; take it slowly.\n"
                                       "@ deal number\n"));
    EXPECT_EQ(topicsContaining(document, GetParam().word), GetParam().topics) << GetParam().word;
}

INSTANTIATE_TEST_SUITE_P(
    Words, HelpSearch,
    ::testing::Values(SearchCase{"undo", {0, 1, 2}}, SearchCase{"  UNDO ", {0, 1, 2}},
                      SearchCase{"undone", {2}}, SearchCase{"do", {}}, SearchCase{"slow", {3}},
                      SearchCase{"", {}}, SearchCase{"   ", {}}, SearchCase{"introduction", {}},
                      // index words, whole or begun, and words that lie apart in a topic
                      SearchCase{"Keyboard", {1}}, SearchCase{"arrow", {1}},
                      SearchCase{"deal number", {3}}, SearchCase{"number  deal", {3}},
                      SearchCase{"back move", {0}}, SearchCase{"undo keyboard", {1}},
                      SearchCase{"undo slow", {}}));

// Index words are for Search: no page shows them.
TEST(HelpText, IndexWordsAreNotShown) {
    // The "@" words are trimmed into indexWords, and neither the contents page nor the topic's
    // page shows "everyday".
    const HelpDocument document = makeHelpDocument(
        parseHelpText("# Help\nintro\n# Keys\n@ keyboard, everyday\nPress them.\n"));
    ASSERT_EQ(document.topics.size(), 1u);
    EXPECT_EQ(document.topics[0].indexWords, (std::vector<std::string>{"keyboard", "everyday"}));
    for (const int page : {HelpContentsPage, 0}) {
        const HelpPage laidOut = layoutHelpPage(helpPageBlocks(document, page), 400, tenEach);
        for (const HelpLine& line : laidOut.lines) {
            EXPECT_EQ(line.text.find("everyday"), std::string::npos) << line.text;
        }
    }
}

} // namespace
} // namespace platform::testing
