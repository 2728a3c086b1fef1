// Whether the display is of the low kind (an EGA screen and the like), on which the fish
// button is drawn differently.
#pragma once

namespace mero {

inline constexpr int SmallScreenMaxHeight = 400;

// The full-screen client height is SmallScreenMaxHeight pixels or less.
bool isSmallScreen();

} // namespace mero
