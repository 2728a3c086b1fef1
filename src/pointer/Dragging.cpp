// Dragging a card with a save-under image, and the fly-back of a refused drop.
#include "window/TableWindow.h"

namespace mero {

void TableWindow::beginDrag(platform::Point) {}

void TableWindow::moveDragImage(int, int) {}

void TableWindow::onDragMouseMove(platform::Point) {}

void TableWindow::onDragButtonUp() {}

bool TableWindow::tryDrop() {
    return false;
}

void TableWindow::samplePoint(int, int) {}

void TableWindow::flyBackStep() {}

} // namespace mero
