// The plain right-hand part of a band goes to the X server as a filled rectangle: every pixel
// it leaves out must be that colour, and the pixels kept must come out row after row.
#include "platform/desktop/PlainColumns.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform::desktop {
namespace {

// A band drawn as text, a row per string: '.' is the plain colour, any other letter another.
std::vector<std::uint32_t> bandOf(const std::vector<std::string>& rows) {
    std::vector<std::uint32_t> band;
    for (const std::string& row : rows) {
        for (const char pixel : row) {
            band.push_back(pixel == '.' ? 0x008000 : static_cast<std::uint32_t>(pixel));
        }
    }
    return band;
}

struct PlainCase {
    const char* name;
    std::vector<std::string> rows;
    int plainFrom;
};

class PlainColumnsTest : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainColumnsTest, StartsRightOfTheLastOtherPixelOfAnyRow) {
    const PlainCase& test = GetParam();
    const auto band = bandOf(test.rows);
    const int width = static_cast<int>(test.rows.front().size());
    EXPECT_EQ(plainColumnsFrom(band, width, static_cast<int>(test.rows.size())), test.plainFrom);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlainColumnsTest,
    testing::Values(
        PlainCase{"AllPlain", {"......", "......"}, 0},
        PlainCase{"CardOnTheLeftOfOneRow", {"......", "AB....", "......"}, 2},
        PlainCase{"WidestRowDecidesEvenAfterANarrowerOne", {"A.....", "...B..", "A....."}, 4},
        PlainCase{"OtherPixelInTheLastColumnLeavesNothingPlain", {"......", ".....C"}, 6},
        // The plain colour is the top right pixel's, whatever it is.
        PlainCase{"TopRightColourIsThePlainOne", {"..AAAA", "AAAAAA"}, 2},
        PlainCase{"PlainPixelsLeftOfOthersDoNotCount", {".A.A..", "......"}, 4}),
    [](const testing::TestParamInfo<PlainCase>& info) { return std::string(info.param.name); });

TEST(KeepLeftColumns, PacksTheKeptPixelsOfEachRowRowAfterRow) {
    auto band = bandOf({"ab..", "cd..", "ef.."});
    keepLeftColumns(band, 4, 3, 2);
    band.resize(6);
    EXPECT_EQ(band, bandOf({"abcdef"}));
}

} // namespace
} // namespace platform::desktop
