// The deal-number generator and the shuffle it feeds.
#include "game/DealNumber.h"

#include "game/RandomSource.h"

namespace mero {
namespace {

// SplitMix64: a few lines fully given here, so no library update can change a deal.
class DealWords {
public:
    explicit DealWords(std::uint32_t seed) : state_(seed) {}

    std::uint32_t next() {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<std::uint32_t>(z >> 32);
    }

private:
    std::uint64_t state_;
};

} // namespace

StockOrder stockForDeal(std::uint32_t number) {
    DealWords words(number);
    StockOrder order{};
    std::array<bool, StockSize + 1> taken{};
    int count = 0;
    while (count < StockSize) {
        const auto value = uniformBelow(StockSize, [&words] { return words.next(); }) + 1;
        if (!taken[value]) {
            taken[value] = true;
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
    if (value < FirstDealNumber || value > LastDealNumber) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace mero
