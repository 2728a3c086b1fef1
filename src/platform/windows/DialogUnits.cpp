// Dialog-unit arithmetic from the system font's metrics.
#include "platform/windows/DialogUnits.h"

#include "platform/drawing/Font.h"

#include <cstdint>

namespace platform {

// Multiplies in 64 bits so the product cannot overflow, rounds the magnitudes and then restores
// the sign, so halves go away from zero: mulDiv(3, 7, 4) is (21 + 2) / 4 = 5, and mulDiv(-5, 1, 2)
// is -3.
int mulDiv(int a, int b, int c) {
    if (c == 0) {
        return -1;
    }
    std::int64_t product = static_cast<std::int64_t>(a) * b;
    bool negative = (product < 0) != (c < 0);
    std::int64_t magnitude = product < 0 ? -product : product;
    std::int64_t divisor = c < 0 ? -static_cast<std::int64_t>(c) : c;
    std::int64_t quotient = (magnitude + divisor / 2) / divisor;
    return static_cast<int>(negative ? -quotient : quotient);
}

DialogBaseUnits systemDialogBaseUnits() {
    TextMetrics metrics = Font::system().metrics();
    return DialogBaseUnits{metrics.tmAveCharWidth, metrics.tmHeight};
}

Rect dialogUnitsToPixels(int x, int y, int cx, int cy, DialogBaseUnits units) {
    // With base units 8 by 16, x = 10 gives 20 pixels and y = 5 gives 10.
    int left = mulDiv(x, units.x, 4);
    int top = mulDiv(y, units.y, 8);
    return Rect{left, top, left + mulDiv(cx, units.x, 4), top + mulDiv(cy, units.y, 8)};
}

} // namespace platform
