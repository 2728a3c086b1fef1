// Chances...: the chance of winning from the game as it stands, with good play, or the news
// that no order of the remaining cards can win it.
#include "platform/MessageBox.h"
#include "solver/ChanceEstimate.h"
#include "solver/GameStateConversion.h"
#include "window/TableWindow.h"

#include <string>

namespace mero {
namespace {

std::string chancesText(const solver::ChanceEstimate& estimate) {
    if (estimate.provenLost) {
        return "No order of the remaining cards can win this game.";
    }
    return "With good play your chance of winning from here is about " +
           std::to_string(estimate.percentInFives) + " %.";
}

} // namespace

void TableWindow::chancesCommand() {
    stopFlashing();
    const solver::Position position = solver::positionOfGame(game());
    const std::uint64_t seed = adviceSeed();
    startThinking([this, position, seed](std::stop_token stop) -> Thinking::Answer {
        const std::optional<solver::ChanceEstimate> estimate =
            solver::estimateChance(position, seed, {}, stop);
        if (!estimate) {
            return {};
        }
        return [this, text = chancesText(*estimate)] {
            platform::messageBox(this, text, CaptionText, platform::MB_OK);
        };
    });
}

} // namespace mero
