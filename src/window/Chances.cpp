// Chances...: the chance of winning from the game as it stands, with good play, or the news
// that no order of the remaining cards can win it. The figure follows from what the table
// shows alone, so the same position always reads the same.
#include "platform/windows/MessageBox.h"
#include "solver/ChanceEstimate.h"
#include "window/TableWindow.h"

#include <string>

namespace mero {
namespace {

std::string chancesText(const solver::ChanceEstimate& estimate) {
    if (estimate.provenLost) {
        return "No order of the remaining cards can win this game.";
    }
    const solver::ChanceInWords words = solver::chanceInWords(estimate.chance);
    const std::string start = "With good play your chance of winning from here is ";
    switch (words.kind) {
    case solver::ChanceInWords::Kind::LessThanOne:
        return start + "less than 1 %.";
    case solver::ChanceInWords::Kind::MoreThanNinetyNine:
        return start + "more than 99 %.";
    case solver::ChanceInWords::Kind::About:
        break;
    }
    return start + "about " + std::to_string(words.percent) + " %.";
}

} // namespace

void TableWindow::chancesCommand() {
    stopFlashing();
    controller_.chances(nowMs());
}

void TableWindow::showChances(const solver::ChanceEstimate& estimate) {
    platform::messageBox(this, chancesText(estimate), CaptionText, platform::MB_OK);
}

} // namespace mero
