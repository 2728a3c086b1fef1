// Every timer of the table window and the numbers of its animations, in one place.
#pragma once

namespace mero {

inline constexpr int ClockTimerId = 1;
inline constexpr int ClockPeriodMs = 1000;

inline constexpr int WinAnimationTimerId = 2;
inline constexpr int WinAnimationPeriodMs = 150;
inline constexpr int WinAnimationFrames = 100; // 15 seconds, ending on the plain King
inline constexpr int WinAnimationCycle = 5;    // King, 13a, 13b, 13a, King

inline constexpr int FlashTimerId = 3;
inline constexpr int FlashPeriodMs = 300;

// The card back changes 27 to 38 seconds of game time after the last change.
inline constexpr int FirstBackChangeSeconds = 27;
inline constexpr int BackChangeSpreadSeconds = 12;

} // namespace mero
