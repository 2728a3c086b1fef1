// The records dialog and its reset question.
#include "records/RecordsDialog.h"

#include "platform/TextEncoding.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/TextLayout.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/WindowDC.h"
#include "records/Statistics.h"

namespace mero {
namespace {

// The separator between the seconds and the holder text; its length counts toward holderStart, so
// the name is never cut into it.
constexpr std::string_view SecondsSeparator = " seconds: ";

// Cuts the text to its room by dropping the end of the holder's name, the part before the
// holder's last blank; a holder without a name part is cut from the end. Characters are
// counted, not bytes.
std::string shortenToRoom(const std::string& utf8Text, std::size_t holderStart) {
    // Decoding first makes sizes count characters. This runs only when the text is longer than
    // FastestTimeRoom, so excess is at least 1.
    std::u32string text = platform::decodeUtf8(utf8Text);
    const std::size_t excess = text.size() - FastestTimeRoom;
    // The holder's last blank is taken to come just before the date. The cut ends at that blank
    // when the name part is at least as long as the excess. For example, with 70 characters,
    // holderStart 14 and the blank at 55: excess is 10, and 55 - 14 = 41 ≥ 10, so characters 45 to
    // 54 are erased, leaving 60.
    const std::size_t dateBlank = text.rfind(U' ');
    if (dateBlank != std::u32string::npos && dateBlank > holderStart &&
        dateBlank - holderStart >= excess) {
        text.erase(dateBlank - excess, excess);
    } else {
        // With no usable blank, only the first 60 characters are kept, which may cut into the
        // date.
        text.resize(FastestTimeRoom);
    }
    return platform::encodeUtf8(text);
}

} // namespace

std::string fastestTimeText(const LevelStats& stats, const FitsControl& fits) {
    // A bestTime of 0 means no fastest time, so the control is left empty.
    if (stats.bestTime == 0) {
        return {};
    }
    std::string text = std::to_string(stats.bestTime);
    text.append(SecondsSeparator);
    const std::size_t holderStart = text.size();
    text.append(storedHolderText(stats));
    // Texts within their room are never measured; fits is called only for longer ones.
    if (platform::characterCount(text) <= FastestTimeRoom || fits(text)) {
        return text;
    }
    return shortenToRoom(text, holderStart);
}

std::vector<RecordsValueText> recordsValueTexts(const RecordsFile& records,
                                                const FitsControl& fits) {
    std::vector<RecordsValueText> texts;
    // Each difficulty pushes five texts in the column order of RecordsValueIds, fifteen in all.
    for (int level = 0; level < DifficultyCount; ++level) {
        const LevelStats& stats = records.levels[level];
        const auto& ids = RecordsValueIds[level];
        texts.push_back({ids[0], std::to_string(stats.games)});
        texts.push_back({ids[1], std::to_string(stats.won)});
        texts.push_back({ids[2], std::to_string(stats.mostCardsLeft)});
        texts.push_back({ids[3], std::to_string(stats.averageCardsLeft)});
        texts.push_back({ids[4], fastestTimeText(stats, fits)});
    }
    return texts;
}

RecordsDialog::RecordsDialog(platform::Window& parent, const RecordsFile& records)
    : Dialog(&parent, RecordsDialogTemplate), records_(records) {}

void RecordsDialog::onInitDialog() {
    // Every fastest-time control has the same width, so one measure serves all three.
    platform::Window& timeControl = control(RecordsValueIds[0][4]);
    // Each call opens a fresh DC on the first time control, selects the system font and compares
    // the text's width with the control's client width.
    const FitsControl fits = [&timeControl](std::string_view text) {
        platform::WindowDC dc(timeControl);
        platform::SelectedFont font(dc, platform::Font::system());
        return dc.textExtent(text).cx <= timeControl.clientRect().width();
    };
    for (const RecordsValueText& value : recordsValueTexts(records_, fits)) {
        setItemText(value.controlId, value.text);
    }
}

void RecordsDialog::onCommand(int id, int notification, platform::Window* control) {
    if (id == RecordsOkId) {
        okPressed = true;
        endDialog(platform::IDOK);
    } else if (id == RecordsResetId) {
        // Reset shares id 2 with the cancel command, so either one sets resetPressed and ends with
        // IDCANCEL.
        resetPressed = true;
        endDialog(platform::IDCANCEL);
    } else {
        Dialog::onCommand(id, notification, control);
    }
}

void runRecordsDialog(platform::Window& parent, RecordsFile& records) {
    RecordsDialog dialog(parent, records);
    dialog.exec();
    // The question is asked only when Reset ended the dialog, and the statistics are zeroed only
    // when it is answered with OK.
    if (!dialog.okPressed && dialog.resetPressed) {
        const int answer =
            platform::messageBox(&parent, "You are about to reset all Records - are you sure?",
                                 "Reset Records", platform::MB_OKCANCEL);
        if (answer == platform::IDOK) {
            resetStatistics(records);
        }
    }
}

} // namespace mero
