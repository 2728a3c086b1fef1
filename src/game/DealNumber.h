// Deal numbers: every stock order the game deals is named by a number 1 … 4,294,967,295,
// so a deal can be replayed and shared.
#pragma once

#include "game/StockOrder.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace mero {

inline constexpr std::uint32_t FirstDealNumber = 1;
inline constexpr std::uint32_t LastDealNumber = 4294967295U;

// The stock of deal `number`, bottom to top. It is the game's shuffle (draw 1 … 48 until
// every value is taken) fed by a generator of the program's own, seeded by the number
// alone: the same number gives the same stock on every machine and in every later version.
// Changing anything here renumbers every deal players have written down.
StockOrder stockForDeal(std::uint32_t number);

// A deal number typed by a player: decimal digits only, surrounding blanks allowed, within
// 1 … 4,294,967,295. Anything else, 0 included, gives nothing.
std::optional<std::uint32_t> parseDealNumber(std::string_view text);

// A run of deals as the tools take it: "A-B" with A <= B, or one number "A" alone.
struct DealRange {
    std::uint32_t first = FirstDealNumber;
    std::uint32_t last = FirstDealNumber;
};
std::optional<DealRange> parseDealRange(std::string_view text);

} // namespace mero
