// After every gesture: the hint window follows the foundations, and a won or lost game ends.
#include "game/Rules.h"
#include "window/TableWindow.h"

namespace mero {

std::uint16_t TableWindow::cardsLeft() const {
    return static_cast<std::uint16_t>(::mero::cardsLeft(game()));
}

void TableWindow::checkEndOfGame() {
    refreshHintMarkers();
    controller_.endIfOver();
}

} // namespace mero
