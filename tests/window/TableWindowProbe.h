// The set-up some window tests need and the program never does: a clock far along, the state
// between two messages. Only tests reach the table window's fields, and only through this.
#pragma once

#include "window/TableWindow.h"

namespace mero {

struct TableWindowProbe {
    explicit TableWindowProbe(TableWindow& window)
        : window(window), controller(window.controller_), nextBackChange(window.nextBackChange_),
          backIndex(window.backIndex_), drag(window.drag_), flashing(window.flashing_),
          reminderGiven(window.reminderGiven_) {}

    // The next card back, as the clock changes it.
    void changeBack() { window.changeBack(); }

    TableWindow& window;
    GameController& controller;
    std::int32_t& nextBackChange;
    std::uint8_t& backIndex;
    DragState& drag;
    bool& flashing;
    bool& reminderGiven;
};

} // namespace mero
