// The records are written whenever a message has changed them: the end of a game, a new
// record, an option, the hint window's place (stored when the table next hears of anything).
#include "records/RecordsFileStorage.h"
#include "window/TableWindow.h"

namespace mero {

std::intptr_t TableWindow::handleMessage(const platform::Message& message) {
    const std::intptr_t result = platform::Window::handleMessage(message);
    saveChangedRecords();
    return result;
}

void TableWindow::saveChangedRecords() {
    const RecordsFileBytes now = toBytes(records_);
    if (now != savedRecords_ && !paths_.dataFilePath.empty()) {
        saveRecordsFile(records_, paths_.dataFilePath);
        savedRecords_ = now;
    }
}

} // namespace mero
