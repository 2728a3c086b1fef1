// The table window's menu marks and the help viewer, through the windowing layer.
#include "platform/help/HelpViewer.h"
#include "platform/windows/MenuBar.h"
#include "window/TableWindow.h"

namespace mero {

void TableWindow::checkMenuItem(int id, bool checked) {
    // A window made without its menu bar (a test's bare window) has no marks to set.
    if (menuTracker() != nullptr) {
        platform::windowMenu(*this).checkMenuItem(id, checked);
    }
}

void TableWindow::enableMenuItem(int id, bool enabled) {
    if (menuTracker() != nullptr) {
        platform::windowMenu(*this).enableMenuItem(id, enabled);
    }
}

void TableWindow::showHelp() {
    platform::winHelp(*this, paths_.helpFilePath, platform::HelpCommand::Index);
}

void TableWindow::quitHelp() {
    platform::winHelp(*this, paths_.helpFilePath, platform::HelpCommand::Quit);
}

} // namespace mero
