// Move suggestions: every movable card that a foundation needs, flashed with that foundation
// pair by pair on timer 3.
#include "game/Rules.h"
#include "platform/Application.h"
#include "window/TableWindow.h"
#include "window/Timing.h"

#include <algorithm>

namespace mero {

bool TableWindow::suggestMoves() {
    stopFlashing();
    if (drag_.dragging || drag_.flyingBack) {
        return false;
    }
    reminders_.pairCount = 0;
    // The game's moves onto the foundations, the upturned card's first, then waste pile by
    // waste pile, each with foundations 1 … 4.
    for (const Move& move : legalMoves(game())) {
        if (isFoundation(move.to)) {
            addReminder(move.from, move.to);
        }
    }
    if (reminders_.pairCount == 0) {
        return false;
    }
    flashStep();
    return true;
}

void TableWindow::addReminder(PileId source, PileId foundation) {
    // A full list keeps its last entry for the newest pair.
    if (reminders_.pairCount < MaxReminderPairs) {
        ++reminders_.pairCount;
    }
    reminders_.pairs[reminders_.pairCount] = ReminderPair{source, foundation, false};
}

void TableWindow::invertPair(const ReminderPair& pair) {
    invertCard(topSlot(pileOf(pair.source)));
    if (pair.foundation != pair.source) {
        invertCard(topSlot(pileOf(pair.foundation)));
    }
}

void TableWindow::flashStep() {
    if (reminders_.pairCount > 0) {
        ReminderPair& first = reminders_.pairs[1];
        invertPair(first);
        first.shown = !first.shown;
        if (!first.shown) {
            auto begin = reminders_.pairs.begin();
            std::move(begin + 2, begin + 1 + reminders_.pairCount, begin + 1);
            --reminders_.pairCount;
        }
    }
    if (reminders_.pairCount == 0) {
        stopFlashing();
        return;
    }
    if (!reminders_.flashing) {
        reminders_.flashing = true;
        if (!platform::Application::current().setTimer(*this, FlashTimerId, FlashPeriodMs)) {
            reportNoTimer();
        }
    }
}

void TableWindow::stopFlashing() {
    if (!reminders_.flashing) {
        return;
    }
    platform::Application::current().killTimer(*this, FlashTimerId);
    reminders_.flashing = false;
    if (reminders_.pairCount > 0 && reminders_.pairs[1].shown) {
        invertPair(reminders_.pairs[1]);
        reminders_.pairs[1].shown = false;
    }
}

} // namespace mero
