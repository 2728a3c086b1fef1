// Best Move: the fair player's choice in the game as it stands, flashed as Suggest a Move
// flashes a pair: the card and the place it goes. Turning the stock flashes the stock alone.
#include "window/TableWindow.h"

namespace mero {

void TableWindow::bestMoveCommand() {
    stopFlashing();
    if (drag_.dragging || drag_.flyingBack) {
        return;
    }
    controller_.bestMove(nowMs());
}

void TableWindow::showBestMove(Move move) {
    if (drag_.dragging || drag_.flyingBack) {
        return;
    }
    stopFlashing();
    controller_.remind(move);
    flashStep();
}

} // namespace mero
