// The statistics of finished games and the record holder's text.
#include "records/Statistics.h"

#include "platform/TextEncoding.h"

#include <algorithm>

namespace mero {

void recordGameResult(LevelStats& stats, bool won, std::uint16_t cardsLeft) {
    ++stats.games;
    if (won) {
        ++stats.won;
    }
    const std::uint16_t left = won ? 0 : cardsLeft;
    if (stats.mostCardsLeft < left) {
        stats.mostCardsLeft = left;
    }
    // After a wrap of games to 0 the earlier games still weigh 65535 times.
    const std::uint32_t earlier = static_cast<std::uint16_t>(stats.games - 1);
    const std::uint32_t total = left + std::uint32_t{stats.averageCardsLeft} * earlier;
    stats.averageCardsLeft = static_cast<std::uint16_t>(total / (earlier + 1));
}

bool isRecordTime(const LevelStats& stats, std::int32_t elapsedSeconds) {
    return stats.bestTime == 0 || elapsedSeconds < std::int32_t{stats.bestTime};
}

std::string storedHolderText(const LevelStats& stats) {
    return platform::textFromStoredBytes(stats.holder.text());
}

std::string defaultRecordName(std::string_view holder) {
    if (holder.find(' ') == std::string_view::npos) {
        return {};
    }
    // Positions count from 1 as in the holder text: drop the last word, then the blanks
    // before it, but always keep the first character.
    std::size_t i = holder.size();
    while (i > 1 && holder[i - 1] != ' ') {
        --i;
    }
    while (i > 1 && holder[i - 1] == ' ') {
        --i;
    }
    return std::string(platform::firstCharacters(holder.substr(0, i), MaxRecordNameLength));
}

namespace {

std::string withoutTrailingBlanks(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

bool fitsHolderField(std::string_view text) {
    return platform::storedBytesFromText(text).size() <= MaxHolderLength;
}

} // namespace

std::string holderText(std::string_view name, std::string_view date) {
    // Characters, not bytes, are cut, and from the name: the date always stays whole.
    const std::string_view cutName = platform::firstCharacters(name, MaxHolderLength);
    std::size_t nameLength = platform::characterCount(cutName);
    for (;;) {
        std::string text = withoutTrailingBlanks(platform::firstCharacters(cutName, nameLength));
        text.append(" ").append(date);
        if (fitsHolderField(text) || nameLength == 0) {
            return text;
        }
        --nameLength;
    }
}

void storeRecord(LevelStats& stats, std::int32_t elapsedSeconds, std::string_view name,
                 std::string_view date) {
    // A time beyond the 16-bit field is kept as the slowest one it can hold, never wrapped.
    stats.bestTime = static_cast<std::uint16_t>(std::clamp<std::int32_t>(elapsedSeconds, 0, 65535));
    stats.holder.assign(platform::storedBytesFromText(holderText(name, date)));
}

} // namespace mero
