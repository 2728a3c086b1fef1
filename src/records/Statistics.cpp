// The statistics of finished games and the record holder's text.
#include "records/Statistics.h"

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
    return std::string(holder.substr(0, std::min(i, MaxRecordNameLength)));
}

std::string holderText(std::string_view name, std::string_view date) {
    std::string text(name.substr(0, MaxHolderLength));
    const std::size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    text.append(" ").append(date);
    if (text.size() > MaxHolderLength) {
        text.resize(MaxHolderLength);
    }
    return text;
}

void storeRecord(LevelStats& stats, std::int32_t elapsedSeconds, std::string_view name,
                 std::string_view date) {
    stats.bestTime = static_cast<std::uint16_t>(elapsedSeconds);
    stats.holder.assign(holderText(name, date));
}

} // namespace mero
