// The settings and statistics the game keeps between runs, and their 392-byte form in
// "MEROPAT.DAT".
#pragma once

#include "records/LengthPrefixedText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace mero {

inline constexpr std::size_t RecordsFileSize = 392;
inline constexpr std::size_t RecordsFileHeadSize = 96; // version and reserved bytes
inline constexpr std::string_view RecordsFileVersion = "1.12";
inline constexpr int DifficultyCount = 3;
inline constexpr std::size_t MaxHolderLength = 50;

enum Difficulty : std::uint8_t { Easy = 0, Intermediate = 1, Hard = 2 };

// Bytes 96 … 108 of the file. A flag byte other than 0 reads as set; flags are written
// as 0 or 1.
struct Settings {
    bool changingDeck = true;
    bool greenBackground = true;
    std::uint8_t difficulty = Easy;
    std::uint8_t wastePileCount = 6;
    bool startMaximized = true;
    bool handCursor = true;
    bool hintWindowShown = false;
    bool dragCards = true;
    bool autoReminders = false;
    std::uint16_t hintWindowX = 0; // 0 or 10000 and above in either: no place saved
    std::uint16_t hintWindowY = 0;
};

// The statistics of one difficulty, 61 bytes of the file.
struct LevelStats {
    std::uint16_t games = 0;
    std::uint16_t won = 0;
    std::uint16_t mostCardsLeft = 0;
    std::uint16_t averageCardsLeft = 0;
    std::uint16_t bestTime = 0;                 // whole seconds; 0 means there is none
    LengthPrefixedText<MaxHolderLength> holder; // "name date"
};

struct RecordsFile {
    LengthPrefixedText<10> version;
    std::array<std::uint8_t, 85> reserved{}; // not interpreted; carried unchanged
    Settings settings;
    std::array<LevelStats, DifficultyCount> levels{}; // indexed by difficulty
    std::array<std::uint8_t, 100> spare{};            // not interpreted; carried unchanged
};

using RecordsFileBytes = std::array<std::uint8_t, RecordsFileSize>;

// The record the program makes when it has no usable file: version "1.12", default
// settings, zero statistics, zero reserved and spare bytes.
RecordsFile defaultRecordsFile();

// Zeroes all three LevelStats: counts, average, fastest time and holder.
void resetStatistics(RecordsFile& record);

// The statistics of the current difficulty.
LevelStats& currentLevelStats(RecordsFile& record);
const LevelStats& currentLevelStats(const RecordsFile& record);

RecordsFileBytes toBytes(const RecordsFile& record);

// The record a file of these contents gives, whatever they are: a whole "1.12" record
// (bytes past 392 ignored), else the defaults keeping the first 96 bytes when the file
// has them. Of a damaged record only the difficulty (to Easy when not 0, 1 or 2) and
// text lengths beyond their fields (to the field's maximum) are mended.
RecordsFile recordsFromFileContents(std::span<const std::uint8_t> contents);

} // namespace mero
