/*
 * Takes a drawn rectangle off an owed one when the drawn part spans the owed one's full width or
 * height from one edge.
 */
#include "platform/desktop/OwedArea.h"

#include <algorithm>

namespace platform::desktop {

Rect withoutBand(const Rect& owed, const Rect& done) {
    Rect rest = owed;
    // For example, owed {0, 0, 100, 50} less done {0, 0, 100, 20} leaves top 20.
    if (done.left <= owed.left && done.right >= owed.right) {
        if (done.top <= owed.top && done.bottom > owed.top) {
            rest.top = std::min(done.bottom, owed.bottom);
        } else if (done.bottom >= owed.bottom && done.top < owed.bottom) {
            rest.bottom = std::max(done.top, owed.top);
        }
    } else if (done.top <= owed.top && done.bottom >= owed.bottom) {
        if (done.left <= owed.left && done.right > owed.left) {
            rest.left = std::min(done.right, owed.right);
        } else if (done.right >= owed.right && done.left < owed.right) {
            rest.right = std::max(done.left, owed.left);
        }
    }
    // A fully drawn area comes back as the default empty Rect.
    return rest.isEmpty() ? Rect{} : rest;
}

} // namespace platform::desktop
