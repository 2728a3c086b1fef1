/*
 * Shows the analysis text once the dialog is set up, and ends the modal run with AnalysisReplayId
 * when the replay button is pressed; askToReplayWinningLine runs the dialog and compares its
 * result with that id.
 */
#include "window/AnalysisDialog.h"

namespace mero {

AnalysisDialog::AnalysisDialog(platform::Window* parent, std::string text)
    : platform::Dialog(parent, AnalysisTemplate), text_(std::move(text)) {}

void AnalysisDialog::onInitDialog() {
    setItemText(AnalysisTextId, text_);
}

void AnalysisDialog::onCommand(int id, int notification, platform::Window* control) {
    if (id == AnalysisReplayId) {
        endDialog(AnalysisReplayId);
        return;
    }
    // Every other command gets the base dialog's handling.
    platform::Dialog::onCommand(id, notification, control);
}

bool askToReplayWinningLine(platform::Window* parent, const std::string& text) {
    AnalysisDialog dialog(parent, text);
    return dialog.exec() == AnalysisReplayId;
}

} // namespace mero
