// The record date in the profile's order and with its separator.
#include "records/DateText.h"

#include <gtest/gtest.h>

namespace mero {
namespace {

// One case: the profile's order code and separator, the date, and the text it must give.
struct DateCase {
    int order;
    const char* separator;
    CalendarDate date;
    const char* text;
};

class RecordDate : public testing::TestWithParam<DateCase> {};

TEST_P(RecordDate, FollowsTheOrderAndSeparator) {
    const DateCase& c = GetParam();
    EXPECT_EQ(dateText(c.order, c.separator, c.date), c.text);
}

// Order 0 gives month-day-year, 1 day-month-year and 2 year-month-day; the codes 7 and -1 fall
// back to order 0. Years show two digits, keeping a leading zero (2000 gives 00, 2005 gives 05),
// while month and day get no padding; an empty separator joins the parts directly.
INSTANTIATE_TEST_SUITE_P(Orders, RecordDate,
                         testing::Values(DateCase{1, ".", {1991, 3, 15}, "15.3.91"},
                                         DateCase{2, "/", {1991, 3, 15}, "91/3/15"},
                                         DateCase{0, "-", {1991, 3, 15}, "3-15-91"},
                                         DateCase{0, "-", {1992, 7, 4}, "7-4-92"},
                                         DateCase{0, "-", {2005, 12, 31}, "12-31-05"},
                                         DateCase{2, "-", {2000, 1, 2}, "00-1-2"},
                                         DateCase{1, "", {1991, 3, 15}, "15391"},
                                         DateCase{7, "-", {1991, 3, 15}, "3-15-91"},
                                         DateCase{-1, "-", {1991, 3, 15}, "3-15-91"}));

TEST(DateSeparator, TakesTheProfileEntryWithRoomForOneCharacter) {
    // No entry gives "-", an empty entry stays empty, and a longer entry keeps only its first
    // character.
    EXPECT_EQ(dateSeparatorFrom(std::nullopt), "-");
    EXPECT_EQ(dateSeparatorFrom(std::string()), "");
    EXPECT_EQ(dateSeparatorFrom(std::string(".")), ".");
    EXPECT_EQ(dateSeparatorFrom(std::string("//")), "/");
}

} // namespace
} // namespace mero
