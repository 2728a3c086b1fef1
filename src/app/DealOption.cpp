// Reading the deal the first game lays from the command line.
#include "app/DealOption.h"

#include "game/DealNumber.h"

namespace mero {

// Unlike parseCommandLine, any other argument is skipped, not refused, and the last --deal wins.
DealOption parseDealOption(const std::vector<std::string_view>& arguments) {
    DealOption result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view value;
        if (arguments[i] == "--deal") {
            if (i + 1 == arguments.size()) {
                result.error = "--deal needs a deal number";
                // Returned with deal empty.
                return result;
            }
            value = arguments[++i];
        } else if (arguments[i].starts_with("--deal=")) {
            // 7 is the length of "--deal=".
            value = arguments[i].substr(7);
        } else {
            continue;
        }
        result.deal = parseDealNumber(value);
        // A failure returns at once with deal empty, even when an earlier --deal was read well.
        if (!result.deal) {
            result.error =
                "the deal number must be 1 to 4294967295, not \"" + std::string(value) + "\"";
            return result;
        }
    }
    return result;
}

} // namespace mero
