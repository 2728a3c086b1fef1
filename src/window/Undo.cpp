// Taking moves back one at a time, as the game recorded them.
#include "game/Rules.h"
#include "platform/Application.h"
#include "window/CommandIds.h"
#include "window/TableWindow.h"

namespace mero {

void TableWindow::recordMove() {
    cancelThinking();
    if (!game_.undoLog.empty()) {
        playedMoves_.push_back(game_.undoLog.moves[game_.undoLog.count - 1]);
    }
    enableMenuItem(command::Undo, true);
}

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
    if (game_.undoLog.empty()) {
        platform::messageBeep(0);
        return;
    }
    if (game_.selection) {
        clearSelection(true);
    }
    const Move move = game_.undoLog.moves[game_.undoLog.count - 1];
    mero::undo(game_);
    if (!playedMoves_.empty()) {
        playedMoves_.pop_back();
    }
    Pile& from = table_.pile(move.from);
    Pile& to = table_.pile(move.to);

    pushCard(from, topSlot(to).card);
    if (move.from == PileId::Stock) {
        drawNamedImage(backName_, topSlot(from).x, topSlot(from).y);
        updateCardsStatus();
    } else {
        drawSlot(topSlot(from));
    }
    eraseCard(topSlot(to));
    --to.count;
    drawSlot(topSlot(to));

    if (game_.undoLog.empty()) {
        enableMenuItem(command::Undo, false);
    }
    refreshHintMarkers();
}

} // namespace mero
