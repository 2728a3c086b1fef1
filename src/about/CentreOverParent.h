// Placing a dialog centred over its parent window and kept on the screen, worked out with
// unsigned 16-bit numbers as the program always has.
#pragma once

#include <cstdint>

namespace platform {
class Window;
}

namespace mero {

// One direction: the screen's extent, the dialog's outer extent, and the parent's outer extent
// and position. A dialog larger than the screen goes to 0; a centred position left of or above
// the screen (negative, so a large unsigned number) or beyond its far edge goes to 0; one that
// only reaches past the far edge is moved back to lie flush with it.
std::uint16_t centredPosition(std::uint16_t screenExtent, std::uint16_t dialogExtent,
                              std::uint16_t parentExtent, std::uint16_t parentPosition);

// Moves the dialog's outer window to the centred place over the parent's outer window,
// keeping its size, without repainting.
void centreOverParent(platform::Window& dialog, const platform::Window& parent);

} // namespace mero
