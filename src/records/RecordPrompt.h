// The record prompt: after a win in record time, the player's name for the fastest time.
#pragma once

#include "platform/windows/Window.h"
#include "records/RecordsFile.h"

#include <cstdint>
#include <string>

namespace mero {

inline constexpr const char* RecordPromptTitle = "Enter your name";
inline constexpr const char* RecordPromptText = "You Won! - In Record Time!!";

// Today's date as the user's profile writes it (section "intl", "iDate" and "sDate").
std::string todaysDateText();

// Beeps, asks for the name (proposing the previous holder's) and, on OK, stores the time and
// "name date" in stats; any other ending keeps the old record.
void askRecordHolder(platform::Window& parent, LevelStats& stats, std::int32_t elapsedSeconds);

} // namespace mero
