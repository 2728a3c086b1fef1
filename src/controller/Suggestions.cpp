// The pairs a suggestion flashes: each a movable card and the foundation that needs it, or
// Best Move's card and where it goes.
#include "controller/GameController.h"
#include "game/Rules.h"

#include <algorithm>

namespace mero {
namespace {

void addPair(ReminderList& reminders, PileId source, PileId foundation) {
    // A full list keeps its last entry for the newest pair.
    if (reminders.pairCount < MaxReminderPairs) {
        ++reminders.pairCount;
    }
    reminders.pairs[reminders.pairCount] = ReminderPair{source, foundation};
}

} // namespace

bool GameController::suggest() {
    reminders_.pairCount = 0;
    for (const Move& move : legalMoves(state_)) {
        if (isFoundation(move.to)) {
            addPair(reminders_, move.from, move.to);
        }
    }
    return reminders_.pairCount > 0;
}

void GameController::remind(Move move) {
    reminders_.pairCount = 0;
    addPair(reminders_, move.from, move.from == PileId::Stock ? PileId::Stock : move.to);
}

void GameController::dropFirstPair() {
    if (reminders_.pairCount == 0) {
        return;
    }
    auto begin = reminders_.pairs.begin();
    std::move(begin + 2, begin + 1 + reminders_.pairCount, begin + 1);
    --reminders_.pairCount;
}

} // namespace mero
