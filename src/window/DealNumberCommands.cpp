// Playing a deal by its number: Select Deal..., Restart Deal and the number a run starts on.
#include "game/DealNumber.h"
#include "platform/Application.h"
#include "platform/resources/ProgramScript.h"
#include "platform/windows/InputDialog.h"
#include "platform/windows/MessageBox.h"
#include "window/TableWindow.h"

#include <string>

namespace mero {
namespace {

constexpr const char* SelectDealTemplate = "SELECTDEAL";
constexpr const char* SelectDealCaption = "Select Deal";
constexpr std::size_t LongestDealText = 10; // 4294967295

} // namespace

void TableWindow::playDeal(std::uint32_t number) {
    controller_.chooseDeal(number);
    // Leaving a game for a chosen deal counts as leaving it for a new one.
    newGame();
}

void TableWindow::chooseDeal(std::uint32_t number) {
    if (!refusedDuringDrag()) {
        playDeal(number);
    }
}

void TableWindow::selectDealCommand() {
    const std::string current = dealNumber() == 0
                                    ? std::string("The cards on the table were laid by hand.")
                                    : "This is deal " + std::to_string(dealNumber()) + ".";
    const std::optional<std::string> typed =
        platform::inputDialog(this, platform::findDialogTemplate(SelectDealTemplate),
                              SelectDealCaption, current, "", LongestDealText);
    if (!typed) {
        return;
    }
    const std::optional<std::uint32_t> number = parseDealNumber(*typed);
    if (!number) {
        platform::messageBeep(0);
        platform::messageBox(this, "Choose a deal number from 1 to 4294967295.", SelectDealCaption,
                             platform::MB_ICONEXCLAMATION | platform::MB_OK);
        return;
    }
    playDeal(*number);
}

void TableWindow::restartDealCommand() {
    if (dealNumber() == 0) {
        // A hand-laid stock has no number: lay it again as it was.
        newGame();
        return;
    }
    playDeal(dealNumber());
}

} // namespace mero
