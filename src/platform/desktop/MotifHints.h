// The window manager hints of the Motif convention, which most X11 window managers read for
// the functions and decorations a window offers: a dialog's title bar then carries a close
// button only, as it had.
#pragma once

#include "platform/Backend.h"

#include <array>
#include <cstdint>

namespace platform::desktop {

// The property's five 32-bit values: flags, functions, decorations, input mode, status.
using MotifHints = std::array<std::uint32_t, 5>;

MotifHints motifHintsFor(const NativeWindowInfo& info);

} // namespace platform::desktop
