// The help file: any text parses into topics, every page lays out with its lines inside the
// page's height, links lead to topics that exist, and searching never fails.
#include "FuzzCheck.h"
#include "platform/help/HelpText.h"
#include "platform/help/HelpTopics.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::HelpDocument document =
        platform::makeHelpDocument(platform::parseHelpText(text));
    const int topics = static_cast<int>(document.topics.size());
    for (int page = platform::HelpContentsPage; page < topics; ++page) {
        const platform::HelpPage laidOut =
            platform::layoutHelpPage(platform::helpPageBlocks(document, page), 300,
                                     [](std::string_view line, platform::HelpLineStyle) {
                                         return static_cast<int>(line.size()) * 7;
                                     });
        for (const platform::HelpLine& line : laidOut.lines) {
            MERO_FUZZ_CHECK(line.y >= 0 && line.y <= laidOut.height);
            MERO_FUZZ_CHECK(line.topic < topics);
        }
    }
    for (int topic : platform::topicsContaining(document, text.substr(0, 8))) {
        MERO_FUZZ_CHECK(topic >= 0 && topic < topics);
    }
    return 0;
}
