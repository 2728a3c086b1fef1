// Counting finished games and keeping record times: the arithmetic, free of any window.
#pragma once

#include "records/RecordsFile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mero {

inline constexpr std::size_t MaxRecordNameLength = 39; // the name prompt's edit field

// Counts one finished game into the statistics of its difficulty. 16-bit counts wrap.
void recordGameResult(LevelStats& stats, bool won, std::uint16_t cardsLeft);

// A won game's time is a record when there is no fastest time yet, or it is faster.
bool isRecordTime(const LevelStats& stats, std::int32_t elapsedSeconds);

// The holder text as UTF-8, whichever encoding stored it (see platform/TextEncoding.h).
std::string storedHolderText(const LevelStats& stats);

// The name the record prompt proposes: the holder text without its date. Empty when the
// holder has no blank; cut to the prompt's 39 characters.
std::string defaultRecordName(std::string_view holder);

// "name date": the name cut to 50 characters and stripped of trailing blanks, one blank and
// the date. When its stored form (Windows-1252 or UTF-8) would not fit the holder's 50 bytes,
// characters are dropped from the end of the name, never from the date.
std::string holderText(std::string_view name, std::string_view date);

// Stores an accepted record: the time (65,535 when longer) and "name date".
void storeRecord(LevelStats& stats, std::int32_t elapsedSeconds, std::string_view name,
                 std::string_view date);

} // namespace mero
