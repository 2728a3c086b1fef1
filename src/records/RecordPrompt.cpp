// Asking a record holder's name and storing the record.
#include "records/RecordPrompt.h"

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "platform/windows/InputDialog.h"
#include "records/DateText.h"
#include "records/Statistics.h"

namespace mero {

std::string todaysDateText() {
    const int order = platform::getProfileInt("intl", "iDate", 0);
    // Room for one character: "-" when the entry is missing, nothing when it is empty.
    const std::string separator = platform::getProfileString("intl", "sDate", "-", 1);
    const platform::LocalDateTime now = platform::localDateTime();
    return dateText(order, separator, CalendarDate{now.year, now.month, now.day});
}

void askRecordHolder(platform::Window& parent, LevelStats& stats, std::int32_t elapsedSeconds) {
    const std::string proposed = defaultRecordName(storedHolderText(stats));
    platform::messageBeep(0);
    const std::optional<std::string> name = platform::inputDialog(
        &parent, RecordPromptTitle, RecordPromptText, proposed, MaxRecordNameLength);
    if (!name) {
        return;
    }
    storeRecord(stats, elapsedSeconds, *name, todaysDateText());
}

} // namespace mero
