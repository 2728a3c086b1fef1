// Parser of the glyph files: a short header, then one block of rows per character.
#include "platform/resources/FontFile.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace platform {
namespace {

// Far wider than any glyph of ours; it keeps a glyph's stretches countable in 16 bits.
constexpr std::size_t MaxAdvance = 255;

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string_view firstWord(std::string_view s) {
    return s.substr(0, s.find_first_of(" \t"));
}

// Everything after the first space or tab, trimmed, or empty when the line is one word; for "char
// U+0041 capital A" it gives "U+0041 capital A", and parse() then takes only that value's own
// first word as the code point.
std::string_view afterFirstWord(std::string_view s) {
    const auto space = s.find_first_of(" \t");
    return space == std::string_view::npos ? std::string_view{} : trimmed(s.substr(space));
}

// Reads the text once, from a position that only moves forward; glyphRows pulls a glyph's rows
// straight after its "char" line, so the file's line order is the order of reading.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    FontFile parse() {
        FontFile font;
        std::string_view line;
        // Header keywords may come in any order and more than once, the last value winning, but a
        // "char" line needs "height" already read, since that fixes how many rows each glyph
        // takes.
        while (nextLine(line)) {
            const auto keyword = firstWord(line);
            const auto value = afterFirstWord(line);
            if (keyword == "face") {
                font.faceName = std::string(value);
            } else if (keyword == "height") {
                font.height = number(value, 1, 64);
            } else if (keyword == "ascent") {
                font.ascent = number(value, 0, 64);
            } else if (keyword == "weight") {
                font.weight = number(value, 1, 1000);
            } else if (keyword == "char") {
                if (font.height == 0)
                    fail("a glyph before the font's height");
                const char32_t code = codePoint(firstWord(value));
                if (font.glyphs.count(code) != 0)
                    fail("a second glyph for the same character");
                font.glyphs.emplace(code, glyphRows(font.height));
            } else {
                fail("an unknown keyword");
            }
        }
        // Checked only once the whole file is read; a file with a face and a height but no glyphs
        // passes, with widestAdvance left at 0.
        if (font.height == 0 || font.faceName.empty())
            fail("no face or height");
        if (font.ascent > font.height)
            fail("an ascent above the height");
        for (const auto& [code, glyph] : font.glyphs)
            font.widestAdvance = std::max(font.widestAdvance, glyph.advance);
        return font;
    }

private:
    // Skips blank lines, and comment lines too outside glyphs (a glyph row may start with '#').
    bool nextLine(std::string_view& line, bool skipComments = true) {
        while (position_ < text_.size()) {
            auto end = text_.find('\n', position_);
            if (end == std::string_view::npos)
                end = text_.size();
            line = trimmed(text_.substr(position_, end - position_));
            // On a last line with no '\n' this moves one past the end, which ends the loop.
            position_ = end + 1;
            // Every line read is counted, blank and comment ones too, so fail() reports the file's
            // own line numbers.
            ++lineNumber_;
            if (!line.empty() && (!skipComments || line.front() != '#'))
                return true;
        }
        return false;
    }

    Glyph glyphRows(int height) {
        Glyph glyph;
        for (int y = 0; y < height; ++y) {
            std::string_view row;
            if (!nextLine(row, false))
                fail("a glyph cut short");
            // Only the first row is measured against MaxAdvance; every later row must match it, so
            // this bounds the whole glyph and the column numbers findRuns stores in 16 bits.
            if (y == 0 && row.size() > MaxAdvance)
                fail("a glyph wider than " + std::to_string(MaxAdvance) + " columns");
            if (y == 0)
                glyph.advance = static_cast<int>(row.size());
            else if (static_cast<int>(row.size()) != glyph.advance)
                fail("a row of another width");
            // The buffer is sized once, from the first row: a 6-column glyph of height 12 gets 72
            // entries, row y starting at y * 6.
            if (y == 0)
                glyph.ink.resize(row.size() * static_cast<std::size_t>(height));
            std::uint8_t* ink = glyph.ink.data() + static_cast<std::size_t>(y) * row.size();
            for (char c : row) {
                if (c != '#' && c != '.')
                    fail("a row with something other than '#' and '.'");
                *ink++ = c == '#' ? 1 : 0;
            }
        }
        // Runs are made only once every row is in, since findRuns reads the whole ink.
        glyph.findRuns(height);
        return glyph;
    }

    // from_chars must use up the whole value, so "12px" and an empty value fail, as does anything
    // outside [low, high].
    int number(std::string_view s, int low, int high) {
        int value = 0;
        const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
        if (error != std::errc{} || end != s.data() + s.size() || value < low || value > high)
            fail("a bad number");
        return value;
    }

    // Takes "U+" or "u+" and hex digits: "U+00e9" gives 0xE9; digits after the prefix are
    // required, and values above 0x10FFFF fail.
    char32_t codePoint(std::string_view s) {
        if (s.size() < 3 || (s.substr(0, 2) != "U+" && s.substr(0, 2) != "u+"))
            fail("a character not written as U+XXXX");
        unsigned value = 0;
        const auto digits = s.substr(2);
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (error != std::errc{} || end != digits.data() + digits.size() || value > 0x10FFFF)
            fail("a bad code point");
        return static_cast<char32_t>(value);
    }

    [[noreturn]] void fail(const std::string& what) {
        throw std::runtime_error("font file line " + std::to_string(lineNumber_) + ": " + what);
    }

    std::string_view text_;
    std::size_t position_ = 0;
    int lineNumber_ = 0;
};

} // namespace

// Two passes over the ink: one counts the stretches so runs is reserved once, one records them. A
// stretch starts at an inked cell that is first in its row or follows an empty cell; a zero width
// gives zero cells, so the modulo never runs.
void Glyph::findRuns(int height) {
    const std::size_t width = static_cast<std::size_t>(std::max(advance, 0));
    const std::size_t cells = width * static_cast<std::size_t>(std::max(height, 0));
    // Counted first, so that each list is asked for once: a font has hundreds of glyphs, and
    // they are read as the program starts.
    std::size_t stretches = 0;
    for (std::size_t i = 0; i < cells; ++i) {
        if (ink[i] != 0 && (i % width == 0 || ink[i - 1] == 0))
            ++stretches;
    }
    runs.clear();
    runs.reserve(2 * stretches);
    rowRuns.clear();
    rowRuns.reserve(static_cast<std::size_t>(std::max(height, 0)) + 1);
    rowRuns.push_back(0);
    // A row ".##.#." gives the pairs (1,3) and (4,5); as row 0 it makes rowRuns {0, 2}, so row 0's
    // stretches are pairs 0 and 1.
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = ink.data() + static_cast<std::size_t>(y) * width;
        std::size_t x = 0;
        while (x < width) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const std::size_t from = x;
            while (x < width && row[x] != 0)
                ++x;
            runs.push_back(static_cast<std::uint16_t>(from));
            runs.push_back(static_cast<std::uint16_t>(x));
        }
        // rowRuns ends with height + 1 entries, the last being the total pair count, so rowRuns[y
        // + 1] exists for every row.
        rowRuns.push_back(static_cast<std::uint16_t>(runs.size() / 2));
    }
}

FontFile parseFontFile(std::string_view text) {
    return Parser(text).parse();
}

} // namespace platform
