// Centring a dialog over its parent with the screen clamps.
#include "about/CentreOverParent.h"

#include "platform/windows/SystemMetrics.h"
#include "platform/windows/Window.h"

namespace mero {

namespace {

// Keeps the low 16 bits, so a negative number wraps round. For example, -10 becomes 65526.
std::uint16_t word(int value) {
    return static_cast<std::uint16_t>(value);
}

} // namespace

std::uint16_t centredPosition(std::uint16_t screenExtent, std::uint16_t dialogExtent,
                              std::uint16_t parentExtent, std::uint16_t parentPosition) {
    if (dialogExtent > screenExtent) {
        return 0;
    }
    // A dialog that fits goes half the spare room in. Otherwise it moves back by half its excess.
    // For example, parent at 100 with width 200 and dialog 300 gives 100 - 50 = 50. Parent at 20
    // gives 20 - 50, which wraps to 65506, and the next check sends that to 0.
    std::uint16_t position = dialogExtent <= parentExtent
                                 ? word(parentPosition + (parentExtent - dialogExtent) / 2)
                                 : word(parentPosition - word(dialogExtent - parentExtent) / 2);
    if (position > screenExtent) {
        return 0;
    }
    // For example, screen 640, dialog 300, position 400: 700 > 640, so the dialog moves to 340.
    if (word(position + dialogExtent) > screenExtent) {
        return word(screenExtent - dialogExtent);
    }
    return position;
}

void centreOverParent(platform::Window& dialog, const platform::Window& parent) {
    using platform::SystemMetric;
    const platform::Rect dialogRect = dialog.windowRect();
    const platform::Rect parentRect = parent.windowRect();
    // Both the dialog's and the parent's sizes are outer window rects, as is the screen size from
    // the metrics.
    const std::uint16_t x =
        centredPosition(word(platform::getSystemMetrics(SystemMetric::CxScreen)),
                        word(dialogRect.width()), word(parentRect.width()), word(parentRect.left));
    const std::uint16_t y =
        centredPosition(word(platform::getSystemMetrics(SystemMetric::CyScreen)),
                        word(dialogRect.height()), word(parentRect.height()), word(parentRect.top));
    dialog.moveWindow(x, y, dialogRect.width(), dialogRect.height(), false);
}

} // namespace mero
