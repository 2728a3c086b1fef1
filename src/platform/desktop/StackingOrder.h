// Which desktop windows to raise, and in what order, when one comes to the front: owned windows
// (the hint window, dialogs) always stay above their owner.
#pragma once

#include "platform/Backend.h"

#include <vector>

namespace platform::desktop {

struct StackedWindow {
    NativeWindowId id = 0;
    NativeWindowId owner = 0; // 0 for none
    bool shown = false;
};

// `front` first, then every shown window it owns, directly or through another owned window,
// each after its owner. Hidden windows, and whatever they own, are left where they are.
std::vector<NativeWindowId> raiseOrder(NativeWindowId front,
                                       const std::vector<StackedWindow>& windows);

} // namespace platform::desktop
