// The table window's menu marks and the help viewer, through the windowing layer.
#include "window/TableWindow.h"

namespace mero {

void TableWindow::checkMenuItem(int, bool) {}

void TableWindow::enableMenuItem(int, bool) {}

void TableWindow::showHelp() {}

void TableWindow::quitHelp() {}

} // namespace mero
