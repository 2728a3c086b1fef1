// Analyse Game...: after a lost game, the open solver plays this deal again knowing its real
// stock, and tells whether it could have been won and which move of the player's lost it.
#include "game/Rules.h"
#include "platform/Application.h"
#include "platform/windows/MessageBox.h"
#include "solver/GameAnalysis.h"
#include "solver/GameStateConversion.h"
#include "window/AnalysisDialog.h"
#include "window/CommandIds.h"
#include "window/MoveInWords.h"
#include "window/TableWindow.h"

#include <memory>
#include <string>

namespace mero {
namespace {

// The analysis counts its work, not its time; on a core of today that is about this long.
constexpr int AnalysisSeconds = 10;

std::string couldHaveWonText(const GameState& dealt, const std::vector<Move>& played,
                             int beforeMove) {
    GameState before = dealt;
    for (int k = 0; k + 1 < beforeMove; ++k) {
        apply(before, played[static_cast<std::size_t>(k)]);
    }
    const Move losing = played[static_cast<std::size_t>(beforeMove - 1)];
    return "This deal could have been won. Your game was last winnable before move " +
           std::to_string(beforeMove) + " (" + moveInWords(before, losing) + ").";
}

} // namespace

void TableWindow::allowAnalysis(bool allowed) {
    if (allowed != analysisAllowed_) {
        analysisAllowed_ = allowed;
        enableMenuItem(command::AnalyseGame, allowed);
    }
}

void TableWindow::analyseGameCommand() {
    stopFlashing();
    const std::optional<GameState>& dealtGame = controller_.dealtGame();
    const std::vector<Move>& playedMoves = controller_.playedMoves();
    if (!analysisAllowed_ || !dealtGame) {
        platform::messageBeep(0);
        return;
    }
    std::vector<solver::Move> played;
    for (const Move& move : playedMoves) {
        const std::optional<solver::Move> converted = solver::fromGameMove(move);
        if (!converted) {
            platform::messageBeep(0);
            return;
        }
        played.push_back(*converted);
    }
    // The analyser is shared by the pieces of work, which run one at a time.
    auto analyser = std::make_shared<solver::GameAnalyser>(solver::positionOfGame(*dealtGame),
                                                           std::move(played));
    startThinkingInSteps([this, analyser, dealtGame = *dealtGame,
                          playedMoves](std::stop_token stop) -> std::optional<Thinking::Answer> {
        if (!analyser->step(stop)) {
            return std::nullopt;
        }
        const solver::GameAnalysis& analysis = analyser->answer();
        if (analysis.verdict != solver::GameAnalysis::Verdict::CouldHaveWon) {
            const std::string text =
                analysis.verdict == solver::GameAnalysis::Verdict::NeverWinnable
                    ? std::string("No order of play could have won this deal.")
                    : "The analysis found no answer in " + std::to_string(AnalysisSeconds) +
                          " seconds.";
            return [this, text] { platform::messageBox(this, text, CaptionText, platform::MB_OK); };
        }
        std::string text =
            couldHaveWonText(dealtGame, playedMoves, analysis.lastWinnableBeforeMove);
        std::vector<Move> line;
        for (const solver::Move& move : analysis.winningLine) {
            line.push_back(solver::toGameMove(move));
        }
        return [this, text = std::move(text), line = std::move(line)]() mutable {
            if (askToReplayWinningLine(this, text)) {
                replayWinningLine(std::move(line));
            }
        };
    });
}

} // namespace mero
