// Move suggestions: the controller's pairs, each a movable card and the foundation that needs
// it, flashed pair by pair on timer 3.
#include "platform/Application.h"
#include "window/TableWindow.h"
#include "window/Timing.h"

namespace mero {

// While a card is dragged or flying back, or when the controller finds no pair, nothing flashes
// and the result is false. Otherwise the first step inverts the front pair at once and sets timer
// 3.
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

// Each call toggles the pair in front, pairs[1]. One call inverts it, the next restores it and
// drops it. So every pair is shown for one period and hidden for one before the next pair comes
// up.
void TableWindow::flashStep() {
    const ReminderList& reminders = controller_.reminders();
    if (reminders.pairCount > 0) {
        invertPair(reminders.pairs[1]);
        pairShown_ = !pairShown_;
        if (!pairShown_) {
            controller_.dropFirstPair();
        }
    }
    // This is checked after the step because dropping the last pair empties the list, which ends
    // the flashing.
    if (reminders.pairCount == 0) {
        stopFlashing();
        return;
    }
    // The timer is set only on the first step; the later steps come from its ticks.
    if (!flashing_) {
        flashing_ = true;
        if (!platform::Application::current().setTimer(*this, FlashTimerId, FlashPeriodMs)) {
            reportNoTimer();
        }
    }
}

void TableWindow::stopFlashing() {
    if (!flashing_) {
        return;
    }
    platform::Application::current().killTimer(*this, FlashTimerId);
    flashing_ = false;
    const ReminderList& reminders = controller_.reminders();
    // A pair still inverted is inverted back, so no card stays drawn inverted once the flashing
    // stops.
    if (reminders.pairCount > 0 && pairShown_) {
        invertPair(reminders.pairs[1]);
    }
    pairShown_ = false;
}

} // namespace mero
