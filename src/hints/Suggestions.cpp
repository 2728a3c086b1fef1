// Move suggestions: every movable card that a foundation needs, flashed with that foundation
// pair by pair on timer 3.
#include "game/FoundationRule.h"
#include "platform/Application.h"
#include "window/TableWindow.h"
#include "window/Timing.h"

#include <algorithm>

namespace mero {

namespace {

// Inverting both cards again restores them, so shown tracks which of the two states the pair is
// in.
void invertPair(TableWindow& window, const ReminderPair& pair) {
    window.invertCard(topSlot(*pair.source));
    window.invertCard(topSlot(*pair.foundation));
}

} // namespace

// Any earlier flash is stopped first, which restores its inverted pair; the list is then rebuilt
// from the upturned card and every waste pile, and the first pair inverts at once.
bool TableWindow::suggestMoves() {
    stopFlashing();
    if (drag.dragging || drag.flyingBack) {
        return false;
    }
    reminders.pairCount = 0;
    collectReminders(table.upturned);
    for (int w = 1; w <= wastePileCount(); ++w) {
        collectReminders(table.wastePile(w));
    }
    if (reminders.pairCount == 0) {
        return false;
    }
    flashStep();
    return true;
}

// A card can pair with several foundations, one pair each, when more than one needs its rank and
// is not full.
void TableWindow::collectReminders(Pile& pile) {
    if (pile.count == 0) {
        return;
    }
    for (int f = 1; f <= FoundationCount; ++f) {
        if (!isFull(table, f) && nextNeeded(table, f) == topSlot(pile).rank) {
            addReminder(pile, table.foundation(f));
        }
    }
}

// Pairs are numbered from 1; entry 0 is never used.
void TableWindow::addReminder(Pile& source, Pile& foundation) {
    // A full list keeps its last entry for the newest pair.
    if (reminders.pairCount < MaxReminderPairs) {
        ++reminders.pairCount;
    }
    reminders.pairs[reminders.pairCount] = ReminderPair{&source, &foundation, false};
}

// Each call toggles the first pair, so it stays inverted for one timer period; once it has been
// turned back it leaves the list and the next pair starts on the next tick.
void TableWindow::flashStep() {
    if (reminders.pairCount > 0) {
        ReminderPair& first = reminders.pairs[1];
        invertPair(*this, first);
        first.shown = !first.shown;
        if (!first.shown) {
            auto begin = reminders.pairs.begin();
            // Shifts pairs 2 … count down to 1 … count-1.
            std::move(begin + 2, begin + 1 + reminders.pairCount, begin + 1);
            --reminders.pairCount;
        }
    }
    if (reminders.pairCount == 0) {
        stopFlashing();
        return;
    }
    if (!reminders.flashing) {
        reminders.flashing = true;
        // The timer starts only once, on the first step that leaves pairs; later steps come from
        // it. When setTimer fails, flashing stays true.
        if (!platform::Application::current().setTimer(*this, FlashTimerId, FlashPeriodMs)) {
            reportNoTimer();
        }
    }
}

// Does nothing unless flashing; otherwise it kills the timer and turns back a pair left inverted,
// so no card stays inverted.
void TableWindow::stopFlashing() {
    if (!reminders.flashing) {
        return;
    }
    platform::Application::current().killTimer(*this, FlashTimerId);
    reminders.flashing = false;
    if (reminders.pairCount > 0 && reminders.pairs[1].shown) {
        invertPair(*this, reminders.pairs[1]);
        reminders.pairs[1].shown = false;
    }
}

} // namespace mero
