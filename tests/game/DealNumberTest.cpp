// Deal numbers name the same stock everywhere, for good.
#include "game/DealNumber.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mero {
namespace {

// One deal number and the six cards expected at the top of its stock.
struct PinnedDeal {
    std::uint32_t number;
    std::array<Card, 6> firstTurned; // the top of the stock downwards
};

// Players write these numbers down: a change here is a change of every deal.
TEST(DealNumber, TheFirstCardsOfPinnedDealsNeverChange) {
    // The cases include the smallest accepted number, 1, and the largest 32-bit value, 4294967295.
    const PinnedDeal pinned[] = {
        {1, {16, 14, 17, 21, 8, 24}},
        {2, {12, 21, 52, 32, 14, 30}},
        {123456, {28, 46, 31, 42, 27, 13}},
        {4294967295U, {11, 22, 47, 10, 36, 21}},
    };
    for (const auto& deal : pinned) {
        const StockOrder stock = stockForDeal(deal.number);
        for (std::size_t i = 0; i < deal.firstTurned.size(); ++i) {
            // The top of the stock is its last element, so the i-th card turned is at StockSize -
            // 1 - i. For i = 0 that is the last slot.
            EXPECT_EQ(stock[StockSize - 1 - i], deal.firstTurned[i])
                << "deal " << deal.number << ", card " << i + 1;
        }
    }
}

TEST(DealNumber, EveryStockHoldsTheCardsFiveToFiftyTwoOnce) {
    // Sorting each stock and comparing it with 5, 6, 7, … shows that no card from 5 to 52 is
    // missing or repeated.
    for (std::uint32_t number : {1U, 7U, 99999U, 4294967295U}) {
        StockOrder stock = stockForDeal(number);
        std::sort(stock.begin(), stock.end());
        for (int i = 0; i < StockSize; ++i) {
            EXPECT_EQ(stock[i], i + 5) << "deal " << number;
        }
    }
    // Two neighbouring numbers must give different orders, which a stock that ignored its number
    // would not.
    EXPECT_NE(stockForDeal(1), stockForDeal(2));
}

TEST(DealNumber, TypedNumbersOutsideTheRangeOrNotNumbersAreRefused) {
    struct Case {
        const char* text;
        std::optional<std::uint32_t> expected;
    };
    // Spaces around the digits are accepted. Zero, values above 4294967295, a sign, a stray letter
    // or empty text all give no number.
    const Case cases[] = {
        {"1", 1U},
        {" 123456 ", 123456U},
        {"4294967295", 4294967295U},
        {"0", std::nullopt},
        {"4294967296", std::nullopt},
        {"99999999999", std::nullopt},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseDealNumber(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(DealNumber, RangesAreTwoNumbersInOrderOrOneAlone) {
    struct Case {
        const char* text;
        std::optional<std::pair<std::uint32_t, std::uint32_t>> expected;
    };
    // A range is two accepted numbers joined by one hyphen, with the first not above the second. A
    // lone number n gives the range n to n, and 0 is refused here just as it is alone.
    const Case cases[] = {
        {"1-5000", std::pair{1U, 5000U}},
        {"7", std::pair{7U, 7U}},
        {"3000001-3000001", std::pair{3000001U, 3000001U}},
        {"5-4", std::nullopt},
        {"0-5", std::nullopt},
        {"1-", std::nullopt},
        {"-5", std::nullopt},
        {"1-2-3", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto range = parseDealRange(c.text);
        // ASSERT ends the test on a mismatch, so the expected-> reads below never touch an empty
        // optional.
        ASSERT_EQ(range.has_value(), c.expected.has_value()) << '"' << c.text << '"';
        if (range) {
            EXPECT_EQ(range->first, c.expected->first) << '"' << c.text << '"';
            EXPECT_EQ(range->last, c.expected->second) << '"' << c.text << '"';
        }
    }
}

} // namespace
} // namespace mero
