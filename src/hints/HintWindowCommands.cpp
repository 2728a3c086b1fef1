// The table window's side of the hint window: opening, closing, placing and its markers.
#include "window/TableWindow.h"

namespace mero {

void HintWindowCloser::operator()(HintWindow*) const {}

void TableWindow::openHintWindow(bool) {}

void TableWindow::closeHintWindow() {}

void TableWindow::placeHintWindow() {}

void TableWindow::computeHintGeometry() {}

void TableWindow::refreshHintMarkers() {}

void TableWindow::resetHintMarkers() {}

void TableWindow::showHintWindowCommand() {}

void TableWindow::restoreHintWindowCommand() {}

std::optional<std::string> TableWindow::hintDumpLine() const {
    return std::nullopt;
}

} // namespace mero
