// Parsing and laying out the help text.
#include "platform/HelpText.h"

namespace platform {

namespace {

// Vertical gaps in pixels: ParagraphGap goes above a paragraph, a first list item, a run of
// preformatted lines and the contents, and below the page's end; HeadingGap goes above each topic
// heading.
constexpr int ParagraphGap = 8;
constexpr int HeadingGap = 14;
// ListIndent is the x of a list item's text, beside the bullet at x 4; LinkIndent is the x of each
// contents link.
constexpr int ListIndent = 16;
constexpr int LinkIndent = 16;

// Only the right end is trimmed: the two leading spaces that mark a preformatted line must
// survive, while a trailing CR from CR LF text must not make a blank line look non-empty.
std::string_view trimRight(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) {
        line.remove_suffix(1);
    }
    return line;
}

// Words of the text, greedily packed into lines no wider than width; a word wider than a line
// stands alone on its line.
std::vector<std::string> wrapWords(std::string_view text, int width, HelpLineStyle style,
                                   const HelpMeasure& measure) {
    std::vector<std::string> lines;
    std::string current;
    std::size_t at = 0;
    while (at < text.size()) {
        // Runs of spaces are skipped, so any number of spaces between words becomes a single space
        // in the wrapped line.
        while (at < text.size() && text[at] == ' ') {
            ++at;
        }
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        // Reached only when trailing spaces ran to the end of the text.
        if (end == at) {
            break;
        }
        std::string_view word = text.substr(at, end - at);
        std::string candidate =
            current.empty() ? std::string(word) : current + " " + std::string(word);
        // The whole candidate line is measured, not the word alone; the first word of a line is
        // never measured, which is why a word wider than the line still gets a line of its own.
        if (!current.empty() && measure(candidate, style) > width) {
            lines.push_back(current);
            current = std::string(word);
        } else {
            current = std::move(candidate);
        }
        at = end;
    }
    if (!current.empty()) {
        lines.push_back(current);
    }
    return lines;
}

} // namespace

std::vector<HelpBlock> parseHelpText(std::string_view text) {
    std::vector<HelpBlock> blocks;
    bool paragraphOpen = false;
    std::size_t at = 0;
    // The `<=` lets an empty text make one pass; the break at the bottom ends the loop after the
    // last line, so "a\n" yields the line "a" and then one empty line.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = trimRight(text.substr(at, end - at));
        at = end + 1;
        if (line.empty()) {
            paragraphOpen = false;
        } else if (line.substr(0, 2) == "# ") {
            blocks.push_back({HelpBlockKind::Heading, std::string(line.substr(2))});
            paragraphOpen = false;
        } else if (line.substr(0, 2) == "- ") {
            blocks.push_back({HelpBlockKind::ListItem, std::string(line.substr(2))});
            paragraphOpen = true; // following plain lines continue the item
        } else if (line.substr(0, 2) == "  ") {
            blocks.push_back({HelpBlockKind::Preformatted, std::string(line)});
            paragraphOpen = false;
        } else if (paragraphOpen) {
            blocks.back().text += " " + std::string(line);
        } else {
            blocks.push_back({HelpBlockKind::Paragraph, std::string(line)});
            paragraphOpen = true;
        }
        if (end == text.size()) {
            break;
        }
    }
    return blocks;
}

HelpPage layoutHelpPage(const std::vector<HelpBlock>& blocks, int width,
                        const HelpMeasure& measure) {
    HelpPage page;
    int y = 0;
    // Each line sits at the current y, which then moves down one HelpLineHeight.
    auto add = [&](std::string text, int x, HelpLineStyle style, int topic = -1) {
        page.lines.push_back(HelpLine{std::move(text), x, y, style, topic});
        y += HelpLineHeight;
    };
    auto addWrapped = [&](std::string_view text, int x, HelpLineStyle style) {
        // The wrap width is the page width less the line's indent.
        for (std::string& line : wrapWords(text, width - x, style, measure)) {
            add(std::move(line), x, style);
        }
    };

    std::size_t first = 0;
    // Only a leading heading becomes the title; it is not a topic, so topic numbers count the
    // later headings only.
    if (!blocks.empty() && blocks.front().kind == HelpBlockKind::Heading) {
        addWrapped(blocks.front().text, 0, HelpLineStyle::Title);
        first = 1;
    }
    // The contents: one link per topic, in the order of the text.
    int topicCount = 0;
    // For a title plus two headings: the title at y 0, the gap brings y to 24 for "Contents", and
    // the links sit at 40 and 56, leaving y at 72.
    for (std::size_t i = first; i < blocks.size(); ++i) {
        topicCount += blocks[i].kind == HelpBlockKind::Heading ? 1 : 0;
    }
    if (topicCount > 0) {
        y += ParagraphGap;
        add("Contents", 0, HelpLineStyle::Heading);
        int topic = 0;
        for (std::size_t i = first; i < blocks.size(); ++i) {
            if (blocks[i].kind == HelpBlockKind::Heading) {
                // Topics are numbered in the same order the loop below pushes topicTops, so link
                // i's topic indexes its own heading's y.
                add(blocks[i].text, LinkIndent, HelpLineStyle::TopicLink, topic++);
            }
        }
    }

    // Starting as Heading makes the first list item after the contents get the full gap rather
    // than 2.
    HelpBlockKind previous = HelpBlockKind::Heading;
    for (std::size_t i = first; i < blocks.size(); ++i) {
        const HelpBlock& block = blocks[i];
        switch (block.kind) {
        case HelpBlockKind::Heading:
            y += HeadingGap;
            // Recorded after the gap, so it is the y of the heading's first line.
            page.topicTops.push_back(y);
            addWrapped(block.text, 0, HelpLineStyle::Heading);
            break;
        case HelpBlockKind::Paragraph:
            y += ParagraphGap;
            addWrapped(block.text, 0, HelpLineStyle::Body);
            break;
        case HelpBlockKind::ListItem: {
            // Consecutive list items sit 2 px apart; a first item gets a paragraph gap.
            y += previous == HelpBlockKind::ListItem ? 2 : ParagraphGap;
            add("", 4, HelpLineStyle::Bullet); // the bullet, then the item beside it
            // The bullet takes no height of its own: y is moved back so the item's first line
            // shares the bullet's y, e.g. both at 100, with the text at x 16.
            y -= HelpLineHeight;
            addWrapped(block.text, ListIndent, HelpLineStyle::Body);
            break;
        }
        case HelpBlockKind::Preformatted:
            // A run of preformatted lines is kept together, with one gap above the run only.
            if (previous != HelpBlockKind::Preformatted) {
                y += ParagraphGap;
            }
            add(block.text, 0, HelpLineStyle::Preformatted);
            break;
        }
        previous = block.kind;
    }
    page.height = y + ParagraphGap;
    return page;
}

} // namespace platform
