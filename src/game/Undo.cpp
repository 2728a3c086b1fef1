// The undo log of the current game and taking moves back one at a time.
#include "platform/Application.h"
#include "window/CommandIds.h"
#include "window/TableWindow.h"

namespace mero {

void TableWindow::recordMove(Pile& from, Pile& to) {
    if (undoLog) {
        undoLog->entries.push_back({&from, &to});
    }
    enableMenuItem(command::Undo, true);
}

void TableWindow::clearUndo() {
    enableMenuItem(command::Undo, false);
    undoLog.reset();
}

void TableWindow::undo() {
    // A flashed pair is restored first: taking a card back under it would leave the
    // restoring inversion on whatever card lies there afterwards.
    stopFlashing();
    if (!undoLog || undoLog->entries.empty()) {
        platform::messageBeep(0);
        return;
    }
    if (table.selection != NothingSelected) {
        clearSelection(true);
    }
    const UndoEntry entry = undoLog->entries.back();
    Pile& from = *entry.from;
    Pile& to = *entry.to;

    pushCard(from, topSlot(to).card);
    if (&from == &table.stock) {
        drawNamedImage(backName, topSlot(from).x, topSlot(from).y);
        updateCardsStatus();
    } else {
        drawSlot(topSlot(from));
    }
    eraseCard(topSlot(to));
    --to.count;
    drawSlot(topSlot(to));

    undoLog->entries.pop_back();
    if (undoLog->entries.empty()) {
        enableMenuItem(command::Undo, false);
    }
    refreshHintMarkers();
}

} // namespace mero
