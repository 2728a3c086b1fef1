// After every move: a won or lost game is counted, announced and closed.
#include "game/Rules.h"
#include "platform/Application.h"
#include "platform/windows/MessageBox.h"
#include "records/Statistics.h"
#include "window/CommandIds.h"
#include "window/TableWindow.h"

namespace mero {

std::uint16_t TableWindow::cardsLeft() const {
    return static_cast<std::uint16_t>(::mero::cardsLeft(game_));
}

bool TableWindow::isWon() {
    if (!::mero::isWon(game_)) {
        return false;
    }
    recordGameResult(currentLevelStats(records_), true, 0);
    return true;
}

bool TableWindow::isLost() {
    if (!::mero::isLost(game_)) {
        return false;
    }
    recordGameResult(currentLevelStats(records_), false, cardsLeft());
    return true;
}

void TableWindow::checkEndOfGame() {
    refreshHintMarkers();
    if (isWon()) {
        stopClock();
        stopFlashing();
        clockWanted_ = false;
        startWinAnimation();
        if (!programMoved_ && isRecordTime(currentLevelStats(records_), elapsed_)) {
            askRecordHolder(elapsed_);
        } else {
            platform::messageBeep(0);
            platform::messageBox(this, "You won!", "Congratulations!",
                                 platform::MB_ICONEXCLAMATION | platform::MB_OK);
        }
        endGame(true);
        stopWinAnimation();
    } else if (isLost()) {
        stopClock();
        stopFlashing();
        clockWanted_ = false;
        const std::string text = "You lost, " + std::to_string(cardsLeft()) + " cards left";
        platform::messageBeep(0);
        platform::messageBox(this, text, "Sorry", platform::MB_ICONSTOP | platform::MB_OK);
        endGame(false);
        allowAnalysis(dealtGame_.has_value());
    }
}

void TableWindow::endGame(bool showRecords) {
    clearUndo();
    if (showRecords) {
        showRecordsDialog();
    }
    ::mero::endGame(game_);
    table_.gameOver = true;
    table_.selection = NothingSelected;
    drawGameOver();
}

} // namespace mero
