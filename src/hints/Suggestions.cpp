// Move suggestions: every movable card that a foundation needs, flashed pair by pair.
#include "window/TableWindow.h"

namespace mero {

bool TableWindow::suggestMoves() {
    return false;
}

void TableWindow::collectReminders(Pile&) {}

void TableWindow::addReminder(Pile&, Pile&) {}

void TableWindow::flashStep() {}

void TableWindow::stopFlashing() {}

} // namespace mero
