// The records file's byte layout (little-endian, fixed offsets) and its defaults.
#include "records/RecordsFile.h"

#include <algorithm>

namespace mero {
namespace {

// Walks the record field by field in file order, so that writing and reading cannot
// disagree about an offset.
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

    std::uint8_t byte() { return bytes_[at_++]; }
    bool flag() { return byte() != 0; }
    std::uint16_t word() {
        const std::uint8_t low = byte();
        return static_cast<std::uint16_t>(low | byte() << 8);
    }
    template <std::size_t N>
    void raw(std::array<std::uint8_t, N>& values) {
        for (std::uint8_t& value : values) {
            value = byte();
        }
    }
    template <std::size_t Max>
    void text(LengthPrefixedText<Max>& value) {
        value.length = std::min<std::uint8_t>(byte(), Max);
        for (char& c : value.chars) {
            c = static_cast<char>(byte());
        }
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

void writeSettings(ByteWriter& out, const Settings& settings) {
    out.flag(settings.changingDeck);
    out.flag(settings.greenBackground);
    out.byte(settings.difficulty);
    out.byte(settings.wastePileCount);
    out.flag(settings.startMaximized);
    out.flag(settings.handCursor);
    out.flag(settings.hintWindowShown);
    out.flag(settings.dragCards);
    out.flag(settings.autoReminders);
    out.word(settings.hintWindowX);
    out.word(settings.hintWindowY);
}

void readSettings(ByteReader& in, Settings& settings) {
    settings.changingDeck = in.flag();
    settings.greenBackground = in.flag();
    settings.difficulty = in.byte();
    settings.wastePileCount = in.byte();
    settings.startMaximized = in.flag();
    settings.handCursor = in.flag();
    settings.hintWindowShown = in.flag();
    settings.dragCards = in.flag();
    settings.autoReminders = in.flag();
    settings.hintWindowX = in.word();
    settings.hintWindowY = in.word();
}

void writeLevel(ByteWriter& out, const LevelStats& level) {
    out.word(level.games);
    out.word(level.won);
    out.word(level.mostCardsLeft);
    out.word(level.averageCardsLeft);
    out.word(level.bestTime);
    out.text(level.holder);
}

void readLevel(ByteReader& in, LevelStats& level) {
    level.games = in.word();
    level.won = in.word();
    level.mostCardsLeft = in.word();
    level.averageCardsLeft = in.word();
    level.bestTime = in.word();
    in.text(level.holder);
}

// Reads the head: the version text and the reserved bytes.
void readHead(ByteReader& in, RecordsFile& record) {
    in.text(record.version);
    in.raw(record.reserved);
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
    out.text(record.version);
    out.raw(record.reserved);
    writeSettings(out, record.settings);
    for (const LevelStats& level : record.levels) {
        writeLevel(out, level);
    }
    out.raw(record.spare);
    return bytes;
}

RecordsFile recordsFromFileContents(std::span<const std::uint8_t> contents) {
    RecordsFile record = defaultRecordsFile();
    if (contents.size() < RecordsFileHeadSize) {
        return record;
    }
    ByteReader in(contents);
    readHead(in, record);
    const bool versionMatches = record.version.text() == RecordsFileVersion;
    if (!versionMatches || contents.size() < RecordsFileSize) {
        // The old head survives; the rest is back to the defaults.
        record.version.assign(RecordsFileVersion);
        return record;
    }
    readSettings(in, record.settings);
    for (LevelStats& level : record.levels) {
        readLevel(in, level);
    }
    in.raw(record.spare);
    // Statistics are indexed by the difficulty, so a damaged one is played as Easy.
    if (record.settings.difficulty >= DifficultyCount) {
        record.settings.difficulty = Easy;
    }
    return record;
}

} // namespace mero
