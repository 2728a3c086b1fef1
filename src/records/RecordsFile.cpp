// The records file's byte layout (little-endian, fixed offsets) and its defaults.
#include "records/RecordsFile.h"

#include <algorithm>

namespace mero {
namespace {

// Both walk the record field by field in file order through the same list (walkHead,
// walkBody), so that writing and reading cannot disagree about a field or an offset.
class ByteWriter {
public:
    explicit ByteWriter(RecordsFileBytes& bytes) : bytes_(bytes) {}

    void byte(std::uint8_t value) { bytes_[at_++] = value; }
    void flag(bool value) { byte(value ? 1 : 0); }
    void word(std::uint16_t value) {
        byte(static_cast<std::uint8_t>(value & 0xFF));
        byte(static_cast<std::uint8_t>(value >> 8));
    }
    template <std::size_t N>
    void raw(const std::array<std::uint8_t, N>& values) {
        for (std::uint8_t value : values) {
            byte(value);
        }
    }
    template <std::size_t Max>
    void text(const LengthPrefixedText<Max>& value) {
        byte(value.length);
        for (char c : value.chars) {
            byte(static_cast<std::uint8_t>(c));
        }
    }

private:
    RecordsFileBytes& bytes_;
    std::size_t at_ = 0;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    void byte(std::uint8_t& value) { value = next(); }
    void flag(bool& value) { value = next() != 0; }
    void word(std::uint16_t& value) {
        const std::uint8_t low = next();
        value = static_cast<std::uint16_t>(low | next() << 8);
    }
    template <std::size_t N>
    void raw(std::array<std::uint8_t, N>& values) {
        for (std::uint8_t& value : values) {
            byte(value);
        }
    }
    template <std::size_t Max>
    void text(LengthPrefixedText<Max>& value) {
        value.length = std::min<std::uint8_t>(next(), Max);
        for (char& c : value.chars) {
            c = static_cast<char>(next());
        }
    }

private:
    std::uint8_t next() { return bytes_[at_++]; }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// The fields of the file, in file order, for a ByteWriter over a const record or a
// ByteReader over one to fill.
template <class Walker, class Record>
void walkHead(Walker& walk, Record& record) {
    walk.text(record.version);
    walk.raw(record.reserved);
}

template <class Walker, class Record>
void walkBody(Walker& walk, Record& record) {
    auto& settings = record.settings;
    walk.flag(settings.changingDeck);
    walk.flag(settings.greenBackground);
    walk.byte(settings.difficulty);
    walk.byte(settings.wastePileCount);
    walk.flag(settings.startMaximized);
    walk.flag(settings.handCursor);
    walk.flag(settings.hintWindowShown);
    walk.flag(settings.dragCards);
    walk.flag(settings.autoReminders);
    walk.word(settings.hintWindowX);
    walk.word(settings.hintWindowY);
    for (auto& level : record.levels) {
        walk.word(level.games);
        walk.word(level.won);
        walk.word(level.mostCardsLeft);
        walk.word(level.averageCardsLeft);
        walk.word(level.bestTime);
        walk.text(level.holder);
    }
    walk.raw(record.spare);
}

int levelIndex(std::uint8_t difficulty) {
    return difficulty < DifficultyCount ? difficulty : 0;
}

} // namespace

RecordsFile defaultRecordsFile() {
    RecordsFile record;
    record.version.assign(RecordsFileVersion);
    return record;
}

void resetStatistics(RecordsFile& record) {
    record.levels.fill(LevelStats{});
}

LevelStats& currentLevelStats(RecordsFile& record) {
    return record.levels[levelIndex(record.settings.difficulty)];
}

const LevelStats& currentLevelStats(const RecordsFile& record) {
    return record.levels[levelIndex(record.settings.difficulty)];
}

RecordsFileBytes toBytes(const RecordsFile& record) {
    RecordsFileBytes bytes{};
    ByteWriter out(bytes);
    walkHead(out, record);
    walkBody(out, record);
    return bytes;
}

RecordsFile recordsFromFileContents(std::span<const std::uint8_t> contents) {
    RecordsFile record = defaultRecordsFile();
    if (contents.size() < RecordsFileHeadSize) {
        return record;
    }
    ByteReader in(contents);
    walkHead(in, record);
    const bool versionMatches = record.version.text() == RecordsFileVersion;
    if (!versionMatches || contents.size() < RecordsFileSize) {
        // The old head survives; the rest is back to the defaults.
        record.version.assign(RecordsFileVersion);
        return record;
    }
    walkBody(in, record);
    // Statistics are indexed by the difficulty, so a damaged one is played as Easy.
    if (record.settings.difficulty >= DifficultyCount) {
        record.settings.difficulty = Easy;
    }
    return record;
}

} // namespace mero
