// The help file: any text parses and lays out, with every line inside the page's height.
#include "FuzzCheck.h"
#include "platform/HelpText.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<platform::HelpBlock> blocks = platform::parseHelpText(text);
    const platform::HelpPage page =
        platform::layoutHelpPage(blocks, 300, [](std::string_view line, platform::HelpLineStyle) {
            return static_cast<int>(line.size()) * 7;
        });
    for (const platform::HelpLine& line : page.lines) {
        MERO_FUZZ_CHECK(line.y >= 0 && line.y <= page.height);
        MERO_FUZZ_CHECK(line.topic < static_cast<int>(page.topicTops.size()));
    }
    return 0;
}
