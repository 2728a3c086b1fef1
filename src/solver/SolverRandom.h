// The players' own random source: SplitMix64, fully given here so a seed replays the same
// thinking on every machine and library.
#pragma once

#include <cstdint>

namespace mero::solver {

class SolverRandom {
public:
    explicit SolverRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // 0 … n − 1; the bias of one multiplication is far below anything a player could notice.
    std::uint32_t below(std::uint32_t n) {
        return static_cast<std::uint32_t>(((next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
    }

private:
    std::uint64_t state_;
};

} // namespace mero::solver
