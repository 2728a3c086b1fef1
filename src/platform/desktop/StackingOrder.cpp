// The raising order of owned windows.
#include "platform/desktop/StackingOrder.h"

#include <algorithm>

namespace platform::desktop {

std::vector<NativeWindowId> raiseOrder(NativeWindowId front,
                                       const std::vector<StackedWindow>& windows) {
    std::vector<NativeWindowId> order{front};
    // Breadth first over the ownership tree; a window already listed is not listed again, so
    // an ownership cycle cannot loop.
    for (std::size_t next = 0; next < order.size(); ++next) {
        for (const StackedWindow& window : windows) {
            if (window.owner == order[next] && window.shown &&
                std::find(order.begin(), order.end(), window.id) == order.end()) {
                order.push_back(window.id);
            }
        }
    }
    return order;
}

} // namespace platform::desktop
