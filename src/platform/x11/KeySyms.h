// Desktop key symbols turned into the layer's virtual keys.
#pragma once

#include <cstdint>

namespace platform::x11 {

// The virtual key of a key symbol, 0 for keys the program never sees. Letters and digits
// map by the symbol the key carries unshifted in the user's layout, so that Alt+G follows
// the key cap.
int virtualKeyFromKeySym(std::uint32_t keySym);

// Whether a key symbol starts a composed character (a dead accent, or the Compose key).
bool startsComposing(std::uint32_t keySym);

} // namespace platform::x11
