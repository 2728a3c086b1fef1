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

// While the controller thinks the window looks for its advice this often, and shows the
// hourglass once the thinking has taken longer than a moment. A message posted when the work
// is done would do on a desktop, but a scripted run logs the timer's setting and killing
// around every answer and takes the answer at the first look, 50 ms of its clock later; and a
// page without threads runs a piece of the work at each look.
inline constexpr int ThinkingTimerId = 4;
inline constexpr int ThinkingPollMs = 50;
inline constexpr int HourglassAfterMs = 100;

// Play for Me makes one move this often.
inline constexpr int PlayForMeTimerId = 5;
inline constexpr int PlayForMePeriodMs = 300;

// The card back changes 27 to 38 seconds of game time after the last change.
inline constexpr int FirstBackChangeSeconds = 27;
inline constexpr int BackChangeSpreadSeconds = 12;

} // namespace mero
