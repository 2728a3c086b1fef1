// Best Move: the fair player's choice in the game as it stands, flashed as Suggest a Move
// flashes a pair: the card and the place it goes. Turning the stock flashes the stock alone.
#include "solver/FairPlayer.h"
#include "solver/GameStateConversion.h"
#include "window/TableWindow.h"

namespace mero {

void TableWindow::bestMoveCommand() {
    stopFlashing();
    if (game_.gameOver || drag_.dragging || drag_.flyingBack) {
        return;
    }
    const solver::Position position = solver::positionOfGame(game_);
    const std::uint64_t seed = adviceSeed();
    startThinking([this, position, seed](std::stop_token stop) -> Thinking::Answer {
        const std::optional<solver::FairDecision> decision =
            solver::chooseFairMove(position, solver::NormalFairPlayer, seed, stop);
        if (!decision) {
            return {};
        }
        const Move move = solver::toGameMove(decision->move);
        return [this, move] {
            if (drag_.dragging || drag_.flyingBack) {
                return;
            }
            stopFlashing();
            reminders_.pairCount = 0;
            addReminder(move.from, move.from == PileId::Stock ? PileId::Stock : move.to);
            flashStep();
        };
    });
}

} // namespace mero
