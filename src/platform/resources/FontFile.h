// The readable glyph files of our bitmap fonts, parsed into glyph cells.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One character cell: advance columns by the font's height rows, true where ink is.
struct Glyph {
    int advance = 0;
    std::vector<std::uint8_t> ink; // row by row, advance entries a row
    // The same ink as stretches, so that text is drawn a stretch at a time without looking at
    // every pixel of the cell: row y's stretches are the [from, to) column pairs numbered
    // rowRuns[y] up to rowRuns[y + 1] in runs. Made by findRuns() once the ink is complete.
    std::vector<std::uint16_t> runs;
    std::vector<std::uint16_t> rowRuns;

    bool inked(int x, int y) const {
        return ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(advance) +
                   static_cast<std::size_t>(x)] != 0;
    }
    void findRuns(int height);
};

struct FontFile {
    std::string faceName;
    int height = 0;
    int ascent = 0;
    int weight = 400;
    std::map<char32_t, Glyph> glyphs;
    int widestAdvance = 0; // of all the glyphs
};

// The format, line by line ('#' starts a comment line):
//   face NAME / height N / ascent N / weight N     the font's header
//   char U+0041                                    a glyph header (anything after is a note)
//   ..##..                                         height rows of '.' and '#', all one width
// A '#' line is a comment only outside a glyph's rows.
// A malformed file throws std::runtime_error naming the line.
FontFile parseFontFile(std::string_view text);

} // namespace platform
