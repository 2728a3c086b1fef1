// The beep's tone: a short, quiet sine, the same on every desktop backend.
#pragma once

#include <cstdint>
#include <vector>

namespace platform::desktop {

inline constexpr int BeepSampleRate = 22050;
inline constexpr int BeepMilliseconds = 60;
inline constexpr int BeepFrequency = 800;
inline constexpr std::int16_t BeepAmplitude = 2500; // about -22 dB of full scale

// A sine tone of `milliseconds` at `frequency`, mono 16-bit, with short ramps at both ends so
// that it starts and stops without a click.
std::vector<std::int16_t> makeTone(int sampleRate, int milliseconds, int frequency,
                                   std::int16_t amplitude);

} // namespace platform::desktop
