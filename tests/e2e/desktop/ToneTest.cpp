// The beep's tone.
#include "platform/desktop/Tone.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace platform::desktop {
namespace {

TEST(MakeTone, HasTheLengthPitchAndLoudnessAskedFor) {
    const auto tone = makeTone(22050, 60, 800, 2500);
    // 22050 samples a second for 60 ms gives 22050 * 60 / 1000 = 1323 samples.
    ASSERT_EQ(tone.size(), 1323u);
    const auto [low, high] = std::minmax_element(tone.begin(), tone.end());
    EXPECT_LE(*high, 2500);
    EXPECT_GE(*low, -2500);
    // A peak above 2400 shows the tone comes close to the loudness asked for.
    EXPECT_GT(*high, 2400);
    int rising = 0;
    for (std::size_t i = 1; i < tone.size(); ++i) {
        // Counts upward zero crossings, one per cycle.
        rising += tone[i - 1] < 0 && tone[i] >= 0;
    }
    EXPECT_NEAR(rising, 48, 1); // 800 Hz for 60 ms
}

TEST(MakeTone, StartsAndEndsAtSilenceSoItDoesNotClick) {
    const auto tone = makeTone(22050, 60, 800, 2500);
    EXPECT_EQ(tone.front(), 0);
    EXPECT_LT(std::abs(tone.back()), 100);
    // Ten samples in, the tone is still under a fifth of its peak, so it fades in rather than
    // starting at full loudness.
    EXPECT_LT(std::abs(tone[10]), 2500 / 5);
}

} // namespace
} // namespace platform::desktop
