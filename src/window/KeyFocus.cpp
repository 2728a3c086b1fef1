// Moving the keyboard's focus frame between the piles.
#include "window/KeyFocus.h"

#include <cstdlib>

namespace mero {

KeyFocus stepFocus(const FocusRows& rows, KeyFocus from, FocusStep step) {
    // Here -1 marks "not found". If the same focus appears more than once, the last match is the
    // one kept.
    int row = -1;
    int column = -1;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            if (rows[r][c].focus == from) {
                row = r;
                column = c;
            }
        }
    }
    if (row < 0) {
        return KeyFocus{};
    }
    const auto& places = rows[row];
    switch (step) {
    case FocusStep::Left:
        // At the first place the frame stays where it is. Right does the same at the last place.
        return places[column > 0 ? column - 1 : column].focus;
    case FocusStep::Right:
        return places[column + 1 < static_cast<int>(places.size()) ? column + 1 : column].focus;
    case FocusStep::Up:
    case FocusStep::Down: {
        const int direction = step == FocusStep::Up ? -1 : 1;
        // Rows with no places leave nearest null and are skipped. Because the comparison is a
        // strict less-than, the earlier of two equally near places wins.
        for (int r = row + direction; r >= 0 && r < static_cast<int>(rows.size()); r += direction) {
            const FocusPlace* nearest = nullptr;
            for (const FocusPlace& place : rows[r]) {
                if (nearest == nullptr || std::abs(place.x - places[column].x) <
                                              std::abs(nearest->x - places[column].x)) {
                    nearest = &place;
                }
            }
            if (nearest != nullptr) {
                return nearest->focus;
            }
        }
        // If no row lies in that direction, for example Up from the foundations, the focus stays
        // where it was.
        return from;
    }
    }
    return from;
}

} // namespace mero
