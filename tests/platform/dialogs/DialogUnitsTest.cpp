// Dialog units to pixels with MulDiv rounding.
#include "platform/windows/DialogUnits.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct MulDivCase {
    int a, b, c, expected;
};

class MulDivRounding : public ::testing::TestWithParam<MulDivCase> {};

// The cases round 8.75 up to 9, 3.5 to 4, 4.5 to 5 and -3.5 to -4, away from zero; 100000 * 100000
// overflows a 32-bit int but the result is still 100000; and dividing by zero gives -1.
TEST_P(MulDivRounding, RoundsHalvesAwayFromZero) {
    const MulDivCase& sample = GetParam();
    EXPECT_EQ(mulDiv(sample.a, sample.b, sample.c), sample.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MulDivRounding,
                         ::testing::Values(MulDivCase{5, 7, 4, 9},   // 8.75
                                           MulDivCase{2, 7, 4, 4},   // 3.5
                                           MulDivCase{1, 7, 4, 2},   // 1.75
                                           MulDivCase{3, 6, 4, 5},   // 4.5
                                           MulDivCase{-2, 7, 4, -4}, // -3.5
                                           MulDivCase{7, 16, 8, 14}, // exact
                                           MulDivCase{100000, 100000, 100000, 100000},
                                           MulDivCase{1, 1, 0, -1}));

TEST(DialogUnits, PositionAndSizeAreConvertedSeparately) {
    // 46 * 7 / 4 = 80.5 and 208 * 7 / 4 = 364: the right edge is 81 + 364, not 254 * 7 / 4.
    Rect pixels = dialogUnitsToPixels(46, 50, 208, 120, DialogBaseUnits{7, 16});
    EXPECT_EQ(pixels, (Rect{81, 100, 81 + 364, 100 + 240}));
    // With units of 7 by 13, every value has a fraction, so each of the four is rounded on its
    // own.
    Rect odd = dialogUnitsToPixels(3, 5, 5, 9, DialogBaseUnits{7, 13});
    // 3 * 7 / 4 = 5.25, 5 * 13 / 8 = 8.125, 5 * 7 / 4 = 8.75, 9 * 13 / 8 = 14.625
    EXPECT_EQ(odd, (Rect{5, 8, 5 + 9, 8 + 15}));
}

} // namespace
} // namespace platform
