// Reading "char U+XXXX" blocks of '.' and '#' rows, and drawing ASCII labels with them.
#include "LabelFont.h"

#include <fstream>
#include <stdexcept>

namespace contactsheet {

// Parses the glyph file one line at a time: a "height N" line sets the line height, a "char
// U+XXXX" line starts a glyph, and each following row made only of '.' and '#' is appended to that
// glyph.
LabelFont::LabelFont(const std::filesystem::path& glyphFile) {
    std::ifstream in(glyphFile);
    if (!in)
        throw std::runtime_error("cannot read " + glyphFile.string());
    std::string line;
    std::vector<std::string>* current = nullptr;
    while (std::getline(in, line)) {
        if (line.rfind("height ", 0) == 0) {
            height_ = std::stoi(line.substr(7));
        } else if (line.rfind("char U+", 0) == 0) {
            // Only the four hex digits after "U+" are read. If a code point appears twice,
            // operator[] returns the glyph already stored, so the new rows are appended to the old
            // ones.
            current = &glyphs_[static_cast<char32_t>(std::stoul(line.substr(7, 4), nullptr, 16))];
        } else if (current != nullptr && !line.empty() &&
                   line.find_first_not_of(".#") == std::string::npos) {
            current->push_back(line);
        } else {
            // Any other line, a blank one included, closes the current glyph so that later rows
            // cannot join it.
            current = nullptr;
        }
    }
}

// A glyph advances by the length of its first row. This is the same amount draw() moves x by, so
// the result is the exact width that draw() covers. A character with no glyph adds nothing.
int LabelFont::width(std::string_view text) const {
    int total = 0;
    for (const char c : text)
        if (const auto found = glyphs_.find(static_cast<unsigned char>(c)); found != glyphs_.end())
            total += static_cast<int>(found->second.front().size());
    return total;
}

// Sets only the '#' cells, with each glyph's top-left corner at the current x, y. The '.' cells
// keep what the sheet already has, and set() clips anything outside the sheet.
void LabelFont::draw(Picture& sheet, int x, int y, std::string_view text,
                     std::uint32_t colour) const {
    for (const char c : text) {
        const auto found = glyphs_.find(static_cast<unsigned char>(c));
        if (found == glyphs_.end())
            continue;
        const auto& rows = found->second;
        for (std::size_t row = 0; row < rows.size(); ++row)
            for (std::size_t column = 0; column < rows[row].size(); ++column)
                if (rows[row][column] == '#')
                    sheet.set(x + static_cast<int>(column), y + static_cast<int>(row), colour);
        x += static_cast<int>(rows.front().size());
    }
}

} // namespace contactsheet
