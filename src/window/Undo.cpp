// Taking moves back one at a time, as the game recorded them.
#include "platform/Application.h"
#include "window/CommandIds.h"
#include "window/TableWindow.h"

namespace mero {

void TableWindow::clearUndo() {
    cancelThinking();
    enableMenuItem(command::Undo, false);
}

void TableWindow::undo() {
    // A flashed pair is restored first: taking a card back under it would leave the
    // restoring inversion on whatever card lies there afterwards.
    stopFlashing();
    cancelThinking();
    stopPlayingForPlayer();
    if (game().undoLog.empty()) {
        platform::messageBeep(0);
        return;
    }
    if (game().selection) {
        clearSelection(true);
    }
    controller_.undo();
}

} // namespace mero
