// `--deal N` on the desktop program's command line: the deal the first game lays.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mero {

struct DealOption {
    std::optional<std::uint32_t> deal; // none when the option is not given
    std::string error;                 // set when the option is given wrongly
};

// Reads `--deal N` or `--deal=N` from the arguments (without the program name).
DealOption parseDealOption(const std::vector<std::string_view>& arguments);

} // namespace mero
