// The deal-number generator and the shuffle it feeds.
#include "game/DealNumber.h"

#include "game/RandomSource.h"
#include "game/SplitMix64.h"

namespace mero {
namespace {} // namespace

StockOrder stockForDeal(std::uint32_t number) {
    // The generator is seeded by the deal number alone, and each word is the high 32 bits of a
    // 64-bit output.
    SplitMix64 words(number);
    const auto nextWord = [&words] { return static_cast<std::uint32_t>(words.next() >> 32); };
    StockOrder order{};
    std::array<bool, StockSize + 1> taken{};
    int count = 0;
    while (count < StockSize) {
        // value is 1 … 48; an already taken value is drawn again, so the loop ends only once all
        // 48 are placed.
        const auto value = uniformBelow(StockSize, nextWord) + 1;
        if (!taken[value]) {
            taken[value] = true;
            // Adding 4 maps 1 … 48 to codes 5 … 52, leaving out the spade Ace to 4 that start on
            // the foundations.
            order[count++] = static_cast<Card>(value + 4);
        }
    }
    return order;
}

std::optional<std::uint32_t> parseDealNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    // Ten digits reach at most 9,999,999,999, which fits the 64-bit sum, and more digits could
    // never be in range.
    if (text.empty() || text.size() > 10) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Rejects 0 and values such as 4294967296 that pass the digit test but exceed 32 bits.
    if (value < FirstDealNumber || value > LastDealNumber) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::optional<DealRange> parseDealRange(std::string_view text) {
    // With no dash, substr(0, npos) is the whole text and last equals first; "7-" fails on its
    // empty second part, and "9-3" fails the order test.
    const auto dash = text.find('-');
    const auto first = parseDealNumber(text.substr(0, dash));
    const auto last =
        dash == std::string_view::npos ? first : parseDealNumber(text.substr(dash + 1));
    if (!first || !last || *last < *first) {
        return std::nullopt;
    }
    return DealRange{*first, *last};
}

} // namespace mero
