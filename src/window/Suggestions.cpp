// Move suggestions: the controller's pairs, each a movable card and the foundation that needs
// it, flashed pair by pair on timer 3.
#include "platform/Application.h"
#include "window/TableWindow.h"
#include "window/Timing.h"

namespace mero {

bool TableWindow::suggestMoves() {
    stopFlashing();
    if (drag_.dragging || drag_.flyingBack) {
        return false;
    }
    if (!controller_.suggest()) {
        return false;
    }
    flashStep();
    return true;
}

void TableWindow::invertPair(const ReminderPair& pair) {
    invertCard(topSlot(pileOf(pair.source)));
    if (pair.foundation != pair.source) {
        invertCard(topSlot(pileOf(pair.foundation)));
    }
}

void TableWindow::flashStep() {
    const ReminderList& reminders = controller_.reminders();
    if (reminders.pairCount > 0) {
        const ReminderPair first = reminders.pairs[1];
        invertPair(first);
        controller_.showFirstPair(!first.shown);
        if (first.shown) {
            controller_.dropFirstPair();
        }
    }
    if (reminders.pairCount == 0) {
        stopFlashing();
        return;
    }
    if (!reminders.flashing) {
        controller_.setFlashing(true);
        if (!platform::Application::current().setTimer(*this, FlashTimerId, FlashPeriodMs)) {
            reportNoTimer();
        }
    }
}

void TableWindow::stopFlashing() {
    const ReminderList& reminders = controller_.reminders();
    if (!reminders.flashing) {
        return;
    }
    platform::Application::current().killTimer(*this, FlashTimerId);
    controller_.setFlashing(false);
    if (reminders.pairCount > 0 && reminders.pairs[1].shown) {
        invertPair(reminders.pairs[1]);
        controller_.showFirstPair(false);
    }
}

} // namespace mero
