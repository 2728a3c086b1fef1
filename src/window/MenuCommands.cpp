// The menu commands of the table window with their guards, the option toggles, help, exit
// and the about box.
#include "platform/Application.h"
#include "platform/windows/SystemMetrics.h"
#include "platform/windows/WindowClass.h"
#include "records/RecordPrompt.h"
#include "records/RecordsDialog.h"
#include "window/CommandIds.h"
#include "window/TableWindow.h"

#if __has_include("about/AboutBox.h")
#include "about/AboutBox.h"
#define MERO_HAVE_ABOUT_BOX 1
#endif

namespace mero {

void TableWindow::onCommand(int id, int notification, platform::Window*) {
    if (playingForPlayer()) {
        // A key stops Play for Me and does nothing else; a command chosen from the menu is
        // what the player wants next. Choosing Play for Me again only stops it.
        stopPlayingForPlayer();
        if (notification == platform::NOTIFY_ACCELERATOR || id == command::PlayForMe) {
            return;
        }
    }
    switch (id) {
    case command::NewGame:
        if (!refusedDuringDrag()) {
            newGame();
        }
        break;
    case command::SelectDeal:
        if (!refusedDuringDrag()) {
            selectDealCommand();
        }
        break;
    case command::RestartDeal:
        if (!refusedDuringDrag()) {
            restartDealCommand();
        }
        break;
    case command::Records:
        if (!refusedDuringDrag()) {
            showRecordsDialog();
        }
        break;
    case command::Exit:
        exitProgram();
        break;
    case command::Undo:
        if (!refusedDuringDrag()) {
            undo();
        }
        break;
    case command::GreenBackground:
        if (!refusedDuringDrag()) {
            toggleGreenBackground();
        }
        break;
    case command::Easy:
    case command::Intermediate:
    case command::Hard:
        if (!refusedDuringDrag()) {
            chooseDifficulty(static_cast<std::uint8_t>(id - command::Easy));
        }
        break;
    case command::StartMaximized:
        toggleStartMaximized();
        break;
    case command::DragCards:
        if (!drag_.dragging && !drag_.flyingBack && !flashing_) {
            toggleDragCards();
        }
        break;
    case command::ChangingDeck:
        toggleChangingDeck();
        break;
    case command::HandCursor:
        toggleHandCursor();
        break;
    case command::SuggestMove:
        stopFlashing();
        suggestMoves();
        break;
    case command::AutoReminders:
        if (!drag_.dragging && !drag_.flyingBack) {
            toggleAutoReminders();
        }
        break;
    case command::ShowHintWindow:
        showHintWindowCommand();
        break;
    case command::RestoreHintWindow:
        restoreHintWindowCommand();
        break;
    case command::BestMove:
        bestMoveCommand();
        break;
    case command::Chances:
        if (!refusedDuringDrag()) {
            chancesCommand();
        }
        break;
    case command::PlayForMe:
        if (!refusedDuringDrag()) {
            playForMeCommand();
        }
        break;
    case command::AnalyseGame:
        if (!refusedDuringDrag()) {
            analyseGameCommand();
        }
        break;
    case command::Help:
        showHelp();
        break;
    case command::About:
        if (!refusedDuringDrag()) {
            aboutCommand();
        }
        break;
    default:
        break;
    }
}

// A dragged card lives in a save-under picture of the table; whatever repaints the table
// under it (a new deal, a new colour, a dialog closing over it) would leave a stale copy, so
// those commands wait until the card has landed or flown home.
bool TableWindow::refusedDuringDrag() {
    if (!drag_.dragging && !drag_.flyingBack) {
        return false;
    }
    platform::messageBeep(0);
    return true;
}

void TableWindow::toggleOption(bool& flag, int commandId) {
    flag = !flag;
    checkMenuItem(commandId, flag);
}

void TableWindow::toggleGreenBackground() {
    toggleOption(settings().greenBackground, command::GreenBackground);
    background_ = settings().greenBackground ? GreenTableColor
                                             : platform::sysColor(platform::SysColor::Window);
    platform::setClassBackground(TableWindowClassName, platform::solidBrush(background_));
    invalidate(std::nullopt, true);
}

void TableWindow::toggleDragCards() {
    if (settings().dragCards) {
        settings().dragCards = false;
        checkMenuItem(command::DragCards, false);
        return;
    }
    // Highlights stop being drawn, so the one on screen must go first.
    if (game().selection) {
        clearSelection(true);
    }
    settings().dragCards = true;
    checkMenuItem(command::DragCards, true);
}

void TableWindow::toggleChangingDeck() {
    toggleOption(settings().changingDeck, command::ChangingDeck);
    changeBack();
}

void TableWindow::toggleStartMaximized() {
    toggleOption(settings().startMaximized, command::StartMaximized);
}

void TableWindow::toggleHandCursor() {
    toggleOption(settings().handCursor, command::HandCursor);
}

void TableWindow::toggleAutoReminders() {
    stopFlashing();
    toggleOption(settings().autoReminders, command::AutoReminders);
}

void TableWindow::exitProgram() {
    // Saved here, while the window still stands, so that a failure can be shown to the player;
    // the destructor then finds nothing new to save.
    saveRecordsAtExit(recordsKeeper_, records_, *this);
    platform::Application::current().closeMainWindow();
}

void TableWindow::onClose() {
    saveRecordsAtExit(recordsKeeper_, records_, *this);
    platform::Window::onClose();
}

void TableWindow::showRecordsDialog() {
    const bool clockWasRunning = clockRunning_;
    if (clockWasRunning) {
        stopClock();
    }
    stopFlashing();
    runRecordsDialog(*this, records());
    if (clockWasRunning) {
        startClock();
    }
}

void TableWindow::askRecordHolder(std::int32_t seconds) {
    ::mero::askRecordHolder(*this, currentLevelStats(records()), seconds);
}

void TableWindow::aboutCommand() {
    const bool clockWasRunning = clockRunning_;
    if (clockWasRunning) {
        stopClock();
    }
    stopFlashing();
    showAboutBox();
    if (clockWasRunning) {
        startClock();
    }
}

void TableWindow::showAboutBox() {
#ifdef MERO_HAVE_ABOUT_BOX
    ::mero::showAboutBox(*this);
#endif
}

} // namespace mero
