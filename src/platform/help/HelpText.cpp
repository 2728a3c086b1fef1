// Parsing and laying out the help text.
#include "platform/help/HelpText.h"

#include <algorithm>
#include <optional>

namespace platform {

namespace {

// Vertical pixels added before blocks: ParagraphGap before a paragraph, a list's first item, a
// table, and the first of a run of preformatted lines or links; HeadingGap before each heading
// except a page's first.
constexpr int ParagraphGap = 8;
constexpr int HeadingGap = 14;
// Left offsets, in pixels, of list item text, link lines and the first table column; the bullet
// itself is drawn at 4, inside ListIndent.
constexpr int ListIndent = 16;
constexpr int LinkIndent = 16;
constexpr int TableIndent = 16;

// A carriage return counts as blank, so lines of a file with CRLF endings lose their trailing '\r'
// when trimmed on the right.
bool isBlank(char c) {
    return c == ' ' || c == '\r' || c == '\t';
}

std::string_view trimRight(std::string_view line) {
    while (!line.empty() && isBlank(line.back())) {
        line.remove_suffix(1);
    }
    return line;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    return trimRight(text);
}

// "| a | b |" as its cells; a closing bar is optional.
std::vector<std::string> tableCells(std::string_view row) {
    // The caller passes only lines that start with '|', so the first character is dropped
    // unchecked. For example, "| a | b |" becomes " a | b ", giving "a" and "b". A lone "|" gives
    // one empty cell, so every row has at least one cell.
    std::vector<std::string> cells;
    row.remove_prefix(1);
    if (!row.empty() && row.back() == '|') {
        row.remove_suffix(1);
    }
    while (true) {
        const std::size_t bar = row.find('|');
        cells.emplace_back(trim(row.substr(0, bar)));
        if (bar == std::string_view::npos) {
            break;
        }
        row.remove_prefix(bar + 1);
    }
    return cells;
}

// "keyboard, deal number" as its entries, each trimmed; empty ones left out.
std::vector<std::string> indexEntries(std::string_view list) {
    // For example, "keyboard, , deal number" gives "keyboard" and "deal number"; the blank entry
    // between the commas is dropped.
    std::vector<std::string> entries;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view entry = trim(list.substr(0, comma));
        if (!entry.empty()) {
            entries.emplace_back(entry);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        list.remove_prefix(comma + 1);
    }
    return entries;
}

// Words of the text, greedily packed into lines no wider than width; a word wider than a line
// stands alone on its line.
std::vector<std::string> wrapWords(std::string_view text, int width, HelpLineStyle style,
                                   const HelpMeasure& measure) {
    std::vector<std::string> lines;
    std::string current;
    std::size_t at = 0;
    // Only spaces separate words, and a run of spaces becomes one space in the output. Take a
    // measure of 7 pixels a letter and a width of 50: "one two" measures 49 and fits, "one two
    // three" measures 91 and does not, so the lines are "one two" and "three".
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ') {
            ++at;
        }
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        // Reached only when the rest of the text was spaces.
        if (end == at) {
            break;
        }
        std::string_view word = text.substr(at, end - at);
        std::string candidate =
            current.empty() ? std::string(word) : current + " " + std::string(word);
        // The empty-current test puts an overlong word on a line of its own, with no empty line
        // before it.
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
    // The <= bound lets an empty text, or one with no final newline, still yield its last line,
    // and the break below stops after that line. A trailing newline adds one empty line, which
    // only closes a paragraph.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        // Trailing blanks are cut before any test, so a line of only spaces counts as empty, not
        // as preformatted text.
        std::string_view line = trimRight(text.substr(at, end - at));
        at = end + 1;
        // The prefixes are tested in this order, and each only at the very start of the line, so
        // an indented "- x" is preformatted rather than a list item.
        if (line.empty()) {
            paragraphOpen = false;
        } else if (line.substr(0, 2) == "# ") {
            blocks.push_back({HelpBlockKind::Heading, std::string(trim(line.substr(2)))});
            paragraphOpen = false;
        } else if (line.substr(0, 2) == "- ") {
            blocks.push_back({HelpBlockKind::ListItem, std::string(line.substr(2))});
            paragraphOpen = true; // following plain lines continue the item
        } else if (line.front() == '|') {
            blocks.push_back({HelpBlockKind::TableRow, std::string(line), tableCells(line)});
            paragraphOpen = false;
        } else if (line.substr(0, 2) == "@ ") {
            blocks.push_back({HelpBlockKind::IndexWords, std::string(line.substr(2)),
                              indexEntries(line.substr(2))});
            paragraphOpen = false;
        } else if (line.substr(0, 3) == "=> ") {
            blocks.push_back({HelpBlockKind::TopicLink, std::string(trim(line.substr(3)))});
            paragraphOpen = false;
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

namespace {

// Lines of a run of table rows: each column as wide as its widest cell, the columns spread
// over the width (never closer than HelpColumnGap). A column of one- or two-letter cells,
// such as ranks, is centred; any other is left-aligned.
void layoutTable(std::vector<HelpLine>& lines, int& y, const std::vector<const HelpBlock*>& rows,
                 int width, const HelpMeasure& measure) {
    // Widths are taken over every row of the run; a short row just leaves its missing columns
    // empty.
    std::size_t columns = 0;
    for (const HelpBlock* row : rows) {
        columns = std::max(columns, row->cells.size());
    }
    std::vector<int> widths(columns, 0);
    std::vector<bool> centred(columns, true);
    for (const HelpBlock* row : rows) {
        for (std::size_t c = 0; c < row->cells.size(); ++c) {
            widths[c] = std::max(widths[c], measure(row->cells[c], HelpLineStyle::Body));
            // The test counts bytes, so a column is centred only if each of its cells is at most
            // two bytes long; a row that lacks the column leaves its flag as it is.
            centred[c] = centred[c] && row->cells[c].size() <= 2;
        }
    }
    int total = 0;
    for (int w : widths) {
        total += w;
    }
    // For example, width 400 and three columns totalling 200 pixels give (400 - 16 - 200) / 2 =
    // 92, clamped to 16, so the table stays compact on a wide page. A single column divides by 1.
    const int gaps = std::max<int>(1, static_cast<int>(columns) - 1);
    const int gap =
        std::clamp((width - TableIndent - total) / gaps, HelpColumnGap, 2 * HelpColumnGap);
    for (const HelpBlock* row : rows) {
        int x = TableIndent;
        for (std::size_t c = 0; c < row->cells.size(); ++c) {
            const std::string& cell = row->cells[c];
            const int inset = centred[c] ? (widths[c] - measure(cell, HelpLineStyle::Body)) / 2 : 0;
            if (!cell.empty()) {
                lines.push_back(HelpLine{cell, x + inset, y, HelpLineStyle::Body});
            }
            // An empty cell draws nothing but still takes its column's width, so the later cells
            // stay aligned.
            x += widths[c] + gap;
        }
        y += HelpLineHeight;
    }
}

} // namespace

HelpPage layoutHelpPage(const std::vector<HelpBlock>& blocks, int width,
                        const HelpMeasure& measure) {
    HelpPage page;
    int y = 0;
    // Each added line takes the current y and moves y down one line; a block adds its gap to y
    // before adding its lines.
    auto add = [&](std::string text, int x, HelpLineStyle style, int topic = -1) {
        page.lines.push_back(HelpLine{std::move(text), x, y, style, topic});
        y += HelpLineHeight;
    };
    auto addWrapped = [&](std::string_view text, int x, HelpLineStyle style) {
        // The wrapping width is what is left to the right of x, so indented text wraps narrower.
        for (std::string& line : wrapWords(text, width - x, style, measure)) {
            add(std::move(line), x, style);
        }
    };

    std::optional<HelpBlockKind> previous;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const HelpBlock& block = blocks[i];
        // Skipped before previous is set, so an index line between two list items keeps the small
        // gap between them.
        if (block.kind == HelpBlockKind::IndexWords) {
            continue; // for Search only
        }
        switch (block.kind) {
        case HelpBlockKind::Heading:
            // Only a heading that is the first laid-out block of the page becomes the Title style.
            if (!previous) {
                addWrapped(block.text, 0, HelpLineStyle::Title);
            } else {
                y += HeadingGap;
                addWrapped(block.text, 0, HelpLineStyle::Heading);
            }
            break;
        case HelpBlockKind::Paragraph:
            y += ParagraphGap;
            addWrapped(block.text, 0, HelpLineStyle::Body);
            break;
        case HelpBlockKind::ListItem:
            // Consecutive items sit 2 pixels apart; a first item sits ParagraphGap below whatever
            // came before it.
            y += previous == HelpBlockKind::ListItem ? 2 : ParagraphGap;
            // The bullet goes in as a line with empty text, then y is stepped back so the item's
            // first wrapped line shares the bullet's y.
            add("", 4, HelpLineStyle::Bullet); // the bullet, then the item beside it
            y -= HelpLineHeight;
            addWrapped(block.text, ListIndent, HelpLineStyle::Body);
            break;
        case HelpBlockKind::Preformatted:
            if (previous != HelpBlockKind::Preformatted) {
                y += ParagraphGap;
            }
            add(block.text, 0, HelpLineStyle::Preformatted);
            break;
        case HelpBlockKind::TableRow: {
            // The first row of a run lays out every row of that run. previous stays TableRow
            // through the run, so the later rows are skipped here.
            if (previous == HelpBlockKind::TableRow) {
                continue; // laid out with the first row of its run
            }
            std::vector<const HelpBlock*> rows;
            for (std::size_t j = i; j < blocks.size() && blocks[j].kind == HelpBlockKind::TableRow;
                 ++j) {
                rows.push_back(&blocks[j]);
            }
            y += ParagraphGap;
            layoutTable(page.lines, y, rows, width, measure);
            break;
        }
        case HelpBlockKind::TopicLink:
            if (previous != HelpBlockKind::TopicLink) {
                y += ParagraphGap;
            }
            if (block.topic >= 0) {
                // The index recorded is that of the line add is about to push, which is how links
                // points into lines.
                page.links.push_back(static_cast<int>(page.lines.size()));
                add(block.text, LinkIndent, HelpLineStyle::TopicLink, block.topic);
            } else {
                // A link whose title matched no topic keeps topic -1. It is shown as plain text
                // and gets no entry in links, so it can be neither focused nor clicked.
                add(block.text, LinkIndent, HelpLineStyle::Body);
            }
            break;
        case HelpBlockKind::IndexWords:
            break;
        }
        previous = block.kind;
    }
    // The extra gap leaves room below the last line, and the viewer's scrolling is measured
    // against this height.
    page.height = y + ParagraphGap;
    return page;
}

} // namespace platform
