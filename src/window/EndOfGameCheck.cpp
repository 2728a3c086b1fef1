// After every gesture: the hint window follows the foundations, and a won or lost game ends.
#include "window/TableWindow.h"

namespace mero {

void TableWindow::checkEndOfGame() {
    refreshHintMarkers();
    controller_.endIfOver();
}

} // namespace mero
