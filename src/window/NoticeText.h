// The notice text of the status line, centred over the waste piles.
#pragma once

namespace mero {

// Must stay within 397 pixels in the system font (the span of six waste columns).
inline constexpr const char* NoticeText = "Count by ones, twos, threes and fours to the Kings!";

} // namespace mero
