// Every message of the table window: the keyboard's focus frame is taken off around it, and
// the records are written whenever it has changed them (the end of a game, a new record, an
// option, the hint window's place, stored when the table next hears of anything), since a
// page or a session can end without warning.
#include "records/RecordsFileStorage.h"
#include "window/TableWindow.h"

namespace mero {

std::intptr_t TableWindow::handleMessage(const platform::Message& message) {
    // While Play for Me plays, the player's click or key only stops it.
    if (playingForPlayer() &&
        (message.id == platform::WM_LBUTTONDOWN || message.id == platform::WM_RBUTTONDOWN ||
         message.id == platform::WM_KEYDOWN)) {
        stopPlayingForPlayer();
        return 0;
    }
    if (message.id == platform::WM_LBUTTONDOWN || message.id == platform::WM_RBUTTONDOWN) {
        focusShown_ = false;
    }
    // The frame keeps what it covers to put it back, so anything drawn under it meanwhile
    // would be lost: it is taken off before any message of the window is handled and put back
    // once all are done.
    if (messageDepth_++ == 0) {
        hideFocusFrame();
    }
    const std::intptr_t result = platform::Window::handleMessage(message);
    saveChangedRecords();
    if (--messageDepth_ == 0 && message.id != platform::WM_DESTROY) {
        showFocusFrame();
    }
    return result;
}

void TableWindow::saveChangedRecords() {
    if (!recordsTouched_) {
        return;
    }
    if (messageDepth_ <= 1) {
        recordsTouched_ = false;
    }
    const RecordsFileBytes now = toBytes(records_);
    if (now != savedRecords_ && !paths_.dataFilePath.empty()) {
        saveRecordsWhilePlaying(recordsKeeper_, records_);
        savedRecords_ = now;
    }
}

} // namespace mero
