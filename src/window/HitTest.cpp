// Hit tests against the piles' target rectangles.
#include "window/HitTest.h"

#include "window/Layout.h"

namespace mero {

// The probe's area is halved with integer division. For example, a 3 x 3 probe has a half of 4, so
// 4 common pixels are enough to count as a hit.
bool halfOverlap(const platform::Rect& target, const platform::Rect& probe) {
    platform::Rect common;
    if (!platform::intersectRect(common, target, probe)) {
        return false;
    }
    // Both areas are multiplied as long, so the products of int widths and heights are computed in
    // that wider type.
    const long half = static_cast<long>(probe.width()) * probe.height() / 2;
    const long overlap = static_cast<long>(common.width()) * common.height();
    return overlap >= half;
}

platform::Rect cardRect(const CardSlot& slot) {
    return {slot.x, slot.y, slot.x + CardWidth, slot.y + CardHeight};
}

// The rectangle is the top slot's card rectangle, shifted by the pile's dx and dy.
platform::Rect targetRect(const Pile& pile) {
    platform::Rect rect = cardRect(topSlot(pile));
    platform::offsetRect(rect, pile.dx, pile.dy);
    return rect;
}

platform::Rect pointProbe(platform::Point p) {
    return {p.x, p.y, p.x + 1, p.y + 1};
}

bool hitStock(const Table& table, const platform::Rect& probe) {
    return halfOverlap(targetRect(table.stock), probe);
}

bool hitUpturned(const Table& table, const platform::Rect& probe) {
    return halfOverlap(targetRect(table.upturned), probe);
}

// Only the waste piles in play are tested. If a probe reaches half of two piles, the
// lower-numbered one wins, and the same holds for the foundations.
int hitWastePile(const Table& table, int wastePileCount, const platform::Rect& probe) {
    const int inPlay = wastePilesInPlay(wastePileCount);
    for (int w = 1; w <= inPlay; ++w) {
        if (halfOverlap(targetRect(table.wastePile(w)), probe)) {
            return w;
        }
    }
    return 0;
}

int hitFoundation(const Table& table, const platform::Rect& probe) {
    for (int f = 1; f <= FoundationCount; ++f) {
        if (halfOverlap(targetRect(table.foundation(f)), probe)) {
            return f;
        }
    }
    return 0;
}

} // namespace mero
