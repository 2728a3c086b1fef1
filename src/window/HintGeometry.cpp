// The hint window's size and default place.
#include "window/HintGeometry.h"

namespace mero {

namespace {

bool isNoPlace(std::uint16_t coordinate) {
    return coordinate == 0 || coordinate >= HintPlaceLimit;
}

} // namespace

void applyHintGeometry(Layout& layout, Settings& settings, const HintGeometryMetrics& metrics) {
    layout.hintWidth = static_cast<std::int16_t>(metrics.rowText.width + 4);
    layout.hintHeight =
        static_cast<std::int16_t>(4 * metrics.rowText.height + metrics.captionHeight + 8);

    if (!isNoPlace(settings.hintWindowX) && !isNoPlace(settings.hintWindowY)) {
        return;
    }
    // The column just right of the fourth foundation.
    settings.hintWindowX = static_cast<std::uint16_t>(layout.foundationGeometry.x + 4 * ColumnStep);
    if (layout.hintHeight > CardHeight) {
        // Too tall for the foundation row: it ends 2 pixels above the waste piles.
        settings.hintWindowY =
            static_cast<std::uint16_t>(layout.wasteGeometry.y - layout.hintHeight - 2);
    } else {
        settings.hintWindowY = static_cast<std::uint16_t>(layout.foundationGeometry.y +
                                                          (CardHeight - layout.hintHeight) / 2);
    }
    // Above the client area the place came out negative, which reads as a huge unsigned value.
    if (settings.hintWindowY > HintPlaceLimit) {
        settings.hintWindowY = 0;
    }
}

} // namespace mero
