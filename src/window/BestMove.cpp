// Best Move: the fair player's choice in the game as it stands, flashed as Suggest a Move
// flashes a pair: the card and the place it goes. Turning the stock flashes the stock alone.
#include "window/TableWindow.h"

namespace mero {

void TableWindow::bestMoveCommand() {
    stopFlashing();
    if (game().gameOver || drag_.dragging || drag_.flyingBack) {
        return;
    }
    thinkOfFairMove([this](Move move) {
        if (drag_.dragging || drag_.flyingBack) {
            return;
        }
        stopFlashing();
        reminders_.pairCount = 0;
        addReminder(move.from, move.from == PileId::Stock ? PileId::Stock : move.to);
        flashStep();
    });
}

} // namespace mero
