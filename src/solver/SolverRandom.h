// The players' own random source, so a seed replays the same thinking on every machine and
// library.
#pragma once

#include "game/SplitMix64.h"

#include <cstdint>

namespace mero::solver {

class SolverRandom {
public:
    explicit SolverRandom(std::uint64_t seed) : words_(seed) {}

    std::uint64_t next() { return words_.next(); }

    // 0 … n − 1; the bias of one multiplication is far below anything a player could notice.
    std::uint32_t below(std::uint32_t n) {
        return static_cast<std::uint32_t>(((next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
    }

private:
    SplitMix64 words_;
};

} // namespace mero::solver
