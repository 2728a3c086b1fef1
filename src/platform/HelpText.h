// The help file's plain-text form turned into blocks and laid out as lines: "# " starts a
// topic heading, a blank line ends a paragraph, "- " starts a list item, and a line starting
// with two spaces is kept as it stands. The page begins with the title and a list of topics.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class HelpBlockKind { Heading, Paragraph, ListItem, Preformatted };

struct HelpBlock {
    HelpBlockKind kind = HelpBlockKind::Paragraph;
    std::string text;
};

std::vector<HelpBlock> parseHelpText(std::string_view text);

enum class HelpLineStyle { Title, Heading, Body, Preformatted, TopicLink, Bullet };

struct HelpLine {
    std::string text;
    int x = 0;
    int y = 0;
    HelpLineStyle style = HelpLineStyle::Body;
    int topic = -1; // for a topic link: the index into HelpPage::topicTops
};

struct HelpPage {
    std::vector<HelpLine> lines;
    std::vector<int> topicTops; // y of each topic heading after the title
    int height = 0;
};

// Pixel width of a text in a line style.
using HelpMeasure = std::function<int(std::string_view text, HelpLineStyle style)>;

inline constexpr int HelpLineHeight = 16;

// Lines for a page `width` pixels wide: the first heading is the title, followed by
// "Contents" and one link per later heading, then every block in order.
HelpPage layoutHelpPage(const std::vector<HelpBlock>& blocks, int width,
                        const HelpMeasure& measure);

} // namespace platform
