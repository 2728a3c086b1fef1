// Uniform draws from the shared random source.
#include "game/RandomSource.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace mero {
namespace {

// Hands out the given words in turn and counts how many were asked for.
struct ScriptedWords {
    std::vector<std::uint32_t> words;
    std::size_t used = 0;
    // at() throws once more words are asked for than were scripted, which fails the test.
    std::uint32_t operator()() { return words.at(used++); }
};

TEST(RandomSource, WordsFromTheIncompleteTopBlockAreDrawnAgain) {
    // 2^32 = 48 × 89478485 + 16: the 16 highest words would favour 0 … 15.
    const std::uint32_t firstRejected = 4294967280u;
    ScriptedWords source{{0xFFFFFFFFu, firstRejected, firstRejected - 1}};
    // std::ref passes the source by reference, so `used` shows every draw. The first two words are
    // rejected, and the third, 4294967279, gives 4294967279 % 48 = 47.
    const std::uint32_t value = uniformBelow(48, std::ref(source));
    EXPECT_EQ(source.used, 3u);
    EXPECT_EQ(value, (firstRejected - 1) % 48);
}

TEST(RandomSource, APowerOfTwoRejectsNothing) {
    ScriptedWords source{{0xFFFFFFFFu}};
    // 2^32 divides by 64, so even 0xFFFFFFFF is kept: 4294967295 % 64 = 63.
    EXPECT_EQ(uniformBelow(64, std::ref(source)), 63u);
    EXPECT_EQ(source.used, 1u);
}

TEST(RandomSource, EmptyRangesGiveZeroWithoutDrawing) {
    ScriptedWords source;
    // The source is empty, so any draw would throw. A zero result here proves that no word was
    // drawn.
    EXPECT_EQ(uniformBelow(0, std::ref(source)), 0u);
    RandomSource random(99);
    EXPECT_EQ(random.randomBelow(0), 0);
    EXPECT_EQ(random.randomBelow(-5), 0);
    EXPECT_EQ(random.randomBelow(1), 0);
}

TEST(RandomSource, DrawsBelowFortyEightAreEvenlySpread) {
    RandomSource random(31337);
    constexpr int Buckets = 48;
    // This is 2000 draws expected per bucket.
    constexpr int Draws = 48 * 2000;
    std::array<int, Buckets> counts{};
    for (int k = 0; k < Draws; ++k) {
        const int value = random.randomBelow(Buckets);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, Buckets);
        ++counts[value];
    }
    const double expected = double(Draws) / Buckets;
    double chiSquare = 0;
    for (int count : counts) {
        chiSquare += (count - expected) * (count - expected) / expected;
    }
    // 47 degrees of freedom: above 80 happens by chance about once in 500 seeds.
    EXPECT_LT(chiSquare, 80.0);
}

TEST(RandomSource, SeedComesFromTheTimeOfDay) {
    EXPECT_EQ(timeOfDaySeed(0, 0, 0, 0), 0u);
    // This is milliseconds since midnight: 13:45:30.250 gives (825 · 60 + 30) · 1000 + 250 =
    // 49530250.
    EXPECT_EQ(timeOfDaySeed(13, 45, 30, 250), ((13u * 60 + 45) * 60 + 30) * 1000 + 250);
    EXPECT_NE(timeOfDaySeed(13, 45, 30, 250), timeOfDaySeed(13, 45, 31, 250));
}

} // namespace
} // namespace mero
