// Rectangle arithmetic with the right and bottom edges outside.
#include "platform/drawing/Geometry.h"

#include <algorithm>

namespace platform {

// With no overlap, out is set to an empty rect and the result is false. {0,0,10,10} and
// {5,5,20,20} give {5,5,10,10}.
bool intersectRect(Rect& out, const Rect& a, const Rect& b) {
    const Rect common{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
    if (common.isEmpty()) {
        out = Rect{};
        return false;
    }
    out = common;
    return true;
}

// A negative dx or dy shrinks the rect instead of growing it.
void inflateRect(Rect& rect, int dx, int dy) {
    rect.left -= dx;
    rect.top -= dy;
    rect.right += dx;
    rect.bottom += dy;
}

void offsetRect(Rect& rect, int dx, int dy) {
    rect.left += dx;
    rect.top += dy;
    rect.right += dx;
    rect.bottom += dy;
}

// Empty operands are ignored, so an empty rect at the origin does not stretch the union toward
// 0,0.
Rect unionRect(const Rect& a, const Rect& b) {
    if (a.isEmpty())
        return b.isEmpty() ? Rect{} : b;
    if (b.isEmpty())
        return a;
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

} // namespace platform
