// The help as pages: the contents (the title, its introduction and a link to every topic) and
// one page per topic, in the order of the file, which is also the order "<<" and ">>" browse.
#pragma once

#include "platform/help/HelpText.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HelpTopic {
    std::string title;
    std::vector<HelpBlock> blocks;       // after the heading
    std::vector<std::string> indexWords; // the everyday names it is found by, besides its text
};

struct HelpDocument {
    std::string title;
    std::vector<HelpBlock> introduction; // the text before the first topic
    std::vector<HelpTopic> topics;
};

// The page number of the contents; topics are numbered from 0.
inline constexpr int HelpContentsPage = -1;

// Blocks grouped by their headings, each link resolved to its topic by title (letter case
// aside), index words gathered into their topic. Text before any heading belongs to the
// introduction.
HelpDocument makeHelpDocument(std::vector<HelpBlock> blocks);

// The blocks of one page: the contents or a topic, led by its heading.
std::vector<HelpBlock> helpPageBlocks(const HelpDocument& document, int page);

// The topics whose title, text and index words hold, between them, a word beginning with each
// word of `words` (letter case aside), in the order of the file; none when `words` has none.
std::vector<int> topicsContaining(const HelpDocument& document, std::string_view words);

} // namespace platform
