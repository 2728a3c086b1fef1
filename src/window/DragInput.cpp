// The mouse moves and left-button releases of the table window belong to a drag.
#include "window/TableWindow.h"

namespace mero {

void TableWindow::onMouseMove(platform::Point p) {
    onDragMouseMove(p);
}

void TableWindow::onLeftButtonUp(platform::Point) {
    onDragButtonUp();
}

} // namespace mero
