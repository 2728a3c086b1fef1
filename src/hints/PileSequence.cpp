// The right button: a foundation's counting sequence, or its row in the hint window.
#include "window/TableWindow.h"

namespace mero {

void TableWindow::onRightButtonDown(platform::Point) {}

void TableWindow::onRightButtonUp(platform::Point) {}

void TableWindow::showPileInfo(int, int) {}

void TableWindow::highlightHintRow(int, int, bool) {}

} // namespace mero
