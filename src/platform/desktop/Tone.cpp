/*
 * Builds a mono sine tone sample by sample under a linear fade-in and fade-out.
 */
#include "platform/desktop/Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::desktop {

std::vector<std::int16_t> makeTone(int sampleRate, int milliseconds, int frequency,
                                   std::int16_t amplitude) {
    const int count = sampleRate * milliseconds / 1000;
    // At 22050 Hz the ramp is 110 samples; a 60 ms tone has 1323, so half is 661. The floor of 1
    // keeps the division below defined.
    const int ramp = std::max(1, std::min(count / 2, sampleRate / 200)); // 5 ms
    // A negative count gives an empty tone.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        // Zero at the first and last sample, 1 in the middle.
        const double envelope = std::min(
            {1.0, static_cast<double>(i) / ramp, static_cast<double>(count - 1 - i) / ramp});
        const double phase = 2.0 * std::numbers::pi * frequency * i / sampleRate;
        samples[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(std::lround(amplitude * envelope * std::sin(phase)));
    }
    return samples;
}

} // namespace platform::desktop
