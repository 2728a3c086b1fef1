// The shared pseudo-random source of the shuffle and the card-back change, seeded once
// per run from the time of day.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace mero {

// A uniform value 0 … n − 1 from a source of uniform 32-bit words. Words from the top,
// incomplete block of 2^32 are drawn again, so no value is favoured. n of 0 gives 0.
std::uint32_t uniformBelow(std::uint32_t n, const std::function<std::uint32_t()>& nextWord);

// Milliseconds since midnight: the seed a run takes from its time of day.
std::uint32_t timeOfDaySeed(int hour, int minute, int second, int millisecond);

class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed) : engine_(seed) {}

    // Uniform 0 … n − 1; 0 when n is 0 or negative.
    int randomBelow(int n);

    // Uniform 1 … 4,294,967,295: the number of a new game's deal.
    std::uint32_t dealNumber();

private:
    std::mt19937 engine_; // fully specified by the standard, so a seed replays anywhere
};

} // namespace mero
