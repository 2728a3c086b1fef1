// Analyse Game...: after a lost game, the open solver plays this deal again knowing its real
// stock, and tells whether it could have been won and which move of the player's lost it.
#include "platform/Application.h"
#include "platform/windows/MessageBox.h"
#include "window/AnalysisDialog.h"
#include "window/CommandIds.h"
#include "window/MoveInWords.h"
#include "window/TableWindow.h"

#include <string>

namespace mero {
namespace {

// The analysis counts its work, not its time; on a core of today that is about this long.
constexpr int AnalysisSeconds = 10;

} // namespace

void TableWindow::allowAnalysis(bool allowed) {
    if (allowed != analysisAllowed_) {
        analysisAllowed_ = allowed;
        enableMenuItem(command::AnalyseGame, allowed);
    }
}

void TableWindow::analyseGameCommand() {
    stopFlashing();
    if (!analysisAllowed_ || !controller_.analyseGame(nowMs())) {
        platform::messageBeep(0);
    }
}

void TableWindow::showAnalysis(GameAnalysisAdvice analysis) {
    using Verdict = GameAnalysisAdvice::Verdict;
    if (analysis.verdict != Verdict::CouldHaveWon) {
        const std::string text = analysis.verdict == Verdict::NeverWinnable
                                     ? std::string("No order of play could have won this deal.")
                                     : "The analysis found no answer in " +
                                           std::to_string(AnalysisSeconds) + " seconds.";
        platform::messageBox(this, text, CaptionText, platform::MB_OK);
        return;
    }
    const std::string text = "This deal could have been won. Your game was last winnable "
                             "before move " +
                             std::to_string(analysis.lastWinnableBeforeMove) + " (" +
                             moveInWords(analysis.beforeLosingMove, analysis.losingMove) + ").";
    if (askToReplayWinningLine(this, text)) {
        replayWinningLine(std::move(analysis.winningLine));
    }
}

} // namespace mero
