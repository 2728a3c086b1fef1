// The glyphs of the two fonts sit in their cells without stray blank columns: the
// proportional font's letters start at the left edge and keep one spacing column, the
// fixed font's characters are centred in their cells.
#include "platform/resources/FontFile.h"
#include "resources/ImageFile.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace resourcetest {
namespace {

platform::FontFile font(const char* name) {
    std::ifstream in(resourcesDir() / "fonts" / name);
    std::stringstream text;
    text << in.rdbuf();
    return platform::parseFontFile(text.str());
}

struct InkColumns {
    int first = -1, last = -1;
};

// The columns holding ink among rows [top, bottom).
InkColumns inkColumns(const platform::Glyph& glyph, int top, int bottom) {
    InkColumns columns;
    for (int x = 0; x < glyph.advance; ++x)
        for (int y = top; y < bottom; ++y)
            if (glyph.inked(x, y)) {
                if (columns.first < 0)
                    columns.first = x;
                columns.last = x;
            }
    return columns;
}

std::string named(char32_t c) {
    return std::string("'") + static_cast<char>(c) + "'";
}

TEST(FontGlyphs, SystemLettersStartAtTheirLeftEdgeAndKeepOneSpacingColumn) {
    const platform::FontFile system = font("SYSTEM.glyphs");
    // Above the baseline: a descender may reach under the letter before, as the j's
    // hook does, but the letter's body must not stand off from its left edge.
    for (char32_t c = U'A'; c <= U'z'; ++c) {
        if (c > U'Z' && c < U'a')
            continue;
        const platform::Glyph& glyph = system.glyphs.at(c);
        const InkColumns body = inkColumns(glyph, 0, system.ascent);
        EXPECT_LE(body.first, c == U'j' ? 1 : 0) << named(c);
        EXPECT_EQ(body.last, glyph.advance - 2) << named(c);
    }
}

TEST(FontGlyphs, FixedCharactersAreCentredInTheirCells) {
    const platform::FontFile fixed = font("FIXED.glyphs");
    for (const auto& [c, glyph] : fixed.glyphs) {
        const InkColumns ink = inkColumns(glyph, 0, fixed.height);
        if (ink.first < 0)
            continue;
        // The last column of the cell is its spacing column.
        const int leftMargin = ink.first, rightMargin = glyph.advance - 2 - ink.last;
        EXPECT_LE(std::abs(leftMargin - rightMargin), 1) << "U+" << std::hex << static_cast<int>(c);
    }
}

} // namespace
} // namespace resourcetest
