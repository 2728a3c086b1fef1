// Grouping the help into topics, and finding the topics that hold a word.
#include "platform/help/HelpTopics.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

// The cast to unsigned char keeps bytes above 127 valid input for tolower.
char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// The four-iterator equal returns false when the lengths differ, so this compares whole strings.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lower(x) == lower(y); });
}

// Bytes with the high bit set count as letters, so an accented UTF-8 letter never marks a word
// start in the middle of a word.
bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || (c & 0x80) != 0;
}

// Whether a word of text begins with `word` (already trimmed, not empty).
bool hasWordStarting(std::string_view text, std::string_view word) {
    // Matches a prefix at any word start: "deal" finds "Dealing" and "the deal" but not "redeal".
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
        const bool wordStart = at == 0 || !isWordCharacter(text[at - 1]);
        if (wordStart && sameIgnoringCase(text.substr(at, word.size()), word)) {
            return true;
        }
    }
    return false;
}

bool topicHolds(const HelpTopic& topic, std::string_view word) {
    auto holds = [word](const std::string& text) { return hasWordStarting(text, word); };
    // A table row is searched through its raw text, which holds every cell.
    return holds(topic.title) ||
           std::any_of(topic.blocks.begin(), topic.blocks.end(),
                       [&](const HelpBlock& block) { return holds(block.text); }) ||
           std::any_of(topic.indexWords.begin(), topic.indexWords.end(), holds);
}

// The words of a search, split at spaces.
std::vector<std::string_view> searchWords(std::string_view text) {
    // Splits at spaces only, so tabs stay inside words. For example, "  deal  number " gives
    // "deal" and "number"; the min turns a missing space into the rest of the text.
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) {
            break;
        }
        text.remove_prefix(start);
        const std::size_t end = std::min(text.find(' '), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

} // namespace

HelpDocument makeHelpDocument(std::vector<HelpBlock> blocks) {
    HelpDocument document;
    bool titled = false;
    for (HelpBlock& block : blocks) {
        if (block.kind == HelpBlockKind::Heading) {
            // The first heading becomes the title only if no text came before it. After text, even
            // the first heading starts a topic, and the title stays empty.
            if (!titled && document.introduction.empty()) {
                document.title = std::move(block.text);
            } else {
                document.topics.push_back(HelpTopic{std::move(block.text), {}, {}});
            }
            titled = true;
        } else if (block.kind == HelpBlockKind::IndexWords) {
            // Index words that come before the first topic have no topic to join and are dropped.
            if (!document.topics.empty()) {
                auto& words = document.topics.back().indexWords;
                words.insert(words.end(), block.cells.begin(), block.cells.end());
            }
        } else if (document.topics.empty()) {
            document.introduction.push_back(std::move(block));
        } else {
            document.topics.back().blocks.push_back(std::move(block));
        }
    }
    // Runs only after every topic exists, so a link may point forward. With two topics of the same
    // title the earlier one wins, and an unmatched link keeps topic -1.
    auto resolve = [&](std::vector<HelpBlock>& page) {
        for (HelpBlock& block : page) {
            if (block.kind != HelpBlockKind::TopicLink) {
                continue;
            }
            for (std::size_t t = 0; t < document.topics.size(); ++t) {
                if (sameIgnoringCase(document.topics[t].title, block.text)) {
                    block.topic = static_cast<int>(t);
                    break;
                }
            }
        }
    };
    resolve(document.introduction);
    for (HelpTopic& topic : document.topics) {
        resolve(topic.blocks);
    }
    return document;
}

std::vector<HelpBlock> helpPageBlocks(const HelpDocument& document, int page) {
    std::vector<HelpBlock> blocks;
    // Any page out of range, HelpContentsPage included, gives the contents. Its links carry their
    // topic index already, so they need no resolving.
    if (page < 0 || page >= static_cast<int>(document.topics.size())) {
        if (!document.title.empty()) {
            blocks.push_back({HelpBlockKind::Heading, document.title});
        }
        blocks.insert(blocks.end(), document.introduction.begin(), document.introduction.end());
        if (!document.topics.empty()) {
            blocks.push_back({HelpBlockKind::Heading, "Contents"});
            for (std::size_t t = 0; t < document.topics.size(); ++t) {
                blocks.push_back(
                    {HelpBlockKind::TopicLink, document.topics[t].title, {}, static_cast<int>(t)});
            }
        }
        return blocks;
    }
    const HelpTopic& topic = document.topics[static_cast<std::size_t>(page)];
    blocks.push_back({HelpBlockKind::Heading, topic.title});
    blocks.insert(blocks.end(), topic.blocks.begin(), topic.blocks.end());
    return blocks;
}

std::vector<int> topicsContaining(const HelpDocument& document, std::string_view words) {
    const std::vector<std::string_view> wanted = searchWords(words);
    std::vector<int> found;
    if (wanted.empty()) {
        return found;
    }
    for (std::size_t t = 0; t < document.topics.size(); ++t) {
        const HelpTopic& topic = document.topics[t];
        // Each word may be found in a different part of the topic: "deal number" finds a topic
        // with "deal" in its title and "number" among its index words.
        if (std::all_of(wanted.begin(), wanted.end(),
                        [&](std::string_view word) { return topicHolds(topic, word); })) {
            found.push_back(static_cast<int>(t));
        }
    }
    return found;
}

} // namespace platform
