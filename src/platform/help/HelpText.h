// The help file's plain-text form turned into blocks, and a page of blocks laid out as lines.
// One line of the file is one of:
//   "# Title"         a heading; the first is the help's title, each later one starts a topic
//   "- item"          a list item; plain lines right after it continue the item
//   "| a | b | c"     a table row; the rows in a run are laid out in columns
//   "=> Topic title"  a link to the topic of that title (shown as plain text if there is none)
//   "@ word, a phrase" the index words of the topic it is in, which Search finds (not shown)
//   "  text"          a line kept as it stands, in the fixed font
//   ""                the end of a paragraph
//   anything else     paragraph text, joined with the lines around it
// HelpTopics.h groups the blocks into pages.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class HelpBlockKind {
    Heading,
    Paragraph,
    ListItem,
    Preformatted,
    TableRow,
    TopicLink,
    IndexWords, // the words and phrases in `cells`; never laid out
};

struct HelpBlock {
    HelpBlock() = default;
    HelpBlock(HelpBlockKind kind, std::string text, std::vector<std::string> cells = {},
              int topic = -1)
        : kind(kind), text(std::move(text)), cells(std::move(cells)), topic(topic) {}

    HelpBlockKind kind = HelpBlockKind::Paragraph;
    std::string text;               // for a link: the title of the topic it leads to
    std::vector<std::string> cells; // for a table row; for index words, each word or phrase
    int topic = -1;                 // for a link: the topic's index, once it is known
};

std::vector<HelpBlock> parseHelpText(std::string_view text);

enum class HelpLineStyle { Title, Heading, Body, Preformatted, TopicLink, Bullet };

struct HelpLine {
    std::string text;
    int x = 0;
    int y = 0;
    HelpLineStyle style = HelpLineStyle::Body;
    int topic = -1; // for a topic link: the topic it leads to
};

struct HelpPage {
    std::vector<HelpLine> lines;
    std::vector<int> links; // the link lines' indexes in `lines`, in reading order
    int height = 0;
};

// Pixel width of a text in a line style.
using HelpMeasure = std::function<int(std::string_view text, HelpLineStyle style)>;

inline constexpr int HelpLineHeight = 16;
// The least space between two table columns.
inline constexpr int HelpColumnGap = 8;

// Lines for a page `width` pixels wide: a first heading is the page's title, later headings
// stand out within the page; paragraphs and list items are wrapped at words.
HelpPage layoutHelpPage(const std::vector<HelpBlock>& blocks, int width,
                        const HelpMeasure& measure);

} // namespace platform
