// Laying numbers into pictures: the clock's picture, its capital form, and fractions.
#include "records/NumberPicture.h"

#include <gtest/gtest.h>

namespace mero {
namespace {

// One case: the value, a picture of z, Z, 9 and comma places, and the text expected.
struct NumberCase {
    std::int32_t value;
    const char* picture;
    const char* result;
};

class NumberInPicture : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberInPicture, FormatsAsTheClockShowsIt) {
    EXPECT_EQ(formatNumber(GetParam().value, GetParam().picture), GetParam().result);
}

// Lowercase z drops leading zeros, while uppercase Z turns them into blanks and keeps all 11
// characters; 9 always shows a digit, and a comma shows only after a shown digit. A value with
// more digits than the nine places keeps only its low nine, so 1000000000 gives 000,000,000. A
// negative value gets a leading minus, and 0 in an all-Z picture gives eleven blanks.
INSTANTIATE_TEST_SUITE_P(
    ClockPictures, NumberInPicture,
    testing::Values(
        NumberCase{0, "zzz,zzz,zz9", "0"}, NumberCase{999, "zzz,zzz,zz9", "999"},
        NumberCase{1000, "zzz,zzz,zz9", "1,000"}, NumberCase{1001, "zzz,zzz,zz9", "1,001"},
        NumberCase{65535, "zzz,zzz,zz9", "65,535"}, NumberCase{1234567, "zzz,zzz,zz9", "1,234,567"},
        NumberCase{123456789, "zzz,zzz,zz9", "123,456,789"},
        NumberCase{1000000000, "zzz,zzz,zz9", "000,000,000"},
        NumberCase{-1234, "zzz,zzz,zz9", "-1,234"}, NumberCase{1000, "ZZZ,ZZZ,ZZ9", "      1,000"},
        NumberCase{5, "ZZZ,ZZZ,ZZ9", "          5"}, NumberCase{0, "ZZZ,ZZZ,ZZZ", "           "},
        NumberCase{-2147483647 - 1, "zzz,zzz,zz9", "147,483,648"}));

struct PictureCase {
    const char* number;
    const char* picture;
    const char* result;
};

class FractionInPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(FractionInPicture, FillsPlacesOnBothSidesOfThePoint) {
    EXPECT_EQ(formatPicture(GetParam().number, GetParam().picture), GetParam().result);
}

// The number arrives as right-aligned text. zz9.99 keeps 0.50, and z places after the point blank
// out trailing zeros, so 12.00 in zz9.zz gives "12." and two blanks. ZZ9.99 adds .00 to a bare 12
// and keeps one leading blank, so the result is six characters, the picture's width. An empty
// number with an empty picture gives empty text.
INSTANTIATE_TEST_SUITE_P(Fractions, FractionInPicture,
                         testing::Values(PictureCase{"      0.50", "zz9.99", "0.50"},
                                         PictureCase{"      0.50", "zz.zz", ".5 "},
                                         PictureCase{"      0.05", "zz9.zz", "0.05"},
                                         PictureCase{"     12.00", "zz9.zz", "12.  "},
                                         PictureCase{"     12.00", "zzz.zz", "12"},
                                         PictureCase{"     12", "ZZ9.99", " 12.00"},
                                         PictureCase{"", "", ""}));

} // namespace
} // namespace mero
