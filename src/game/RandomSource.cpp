// Drawing unbiased values from the shared random source.
#include "game/RandomSource.h"

namespace mero {

std::uint32_t uniformBelow(std::uint32_t n, const std::function<std::uint32_t()>& nextWord) {
    if (n == 0) {
        return 0;
    }
    // 2^32 mod n words at the top would make the low values one draw more likely.
    const std::uint64_t span = std::uint64_t{1} << 32;
    const std::uint64_t limit = span - span % n;
    for (;;) {
        const std::uint32_t word = nextWord();
        if (word < limit) {
            return word % n;
        }
    }
}

std::uint32_t timeOfDaySeed(int hour, int minute, int second, int millisecond) {
    return static_cast<std::uint32_t>(((hour * 60 + minute) * 60 + second) * 1000 + millisecond);
}

int RandomSource::randomBelow(int n) {
    if (n <= 0) {
        return 0;
    }
    return static_cast<int>(
        uniformBelow(static_cast<std::uint32_t>(n), [this] { return engine_(); }));
}

std::uint32_t RandomSource::dealNumber() {
    return uniformBelow(0xFFFFFFFFU, [this] { return engine_(); }) + 1;
}

} // namespace mero
