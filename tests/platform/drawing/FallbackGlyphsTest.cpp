// The fallback glyphs: Unifont's cells set on our baseline and thickened, and the blocks that
// names are written in found behind both fonts.
#include "platform/TextEncoding.h"
#include "platform/drawing/DeviceContext.h"
#include "platform/drawing/FallbackFont.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

// One record: code point, width, then rows given as text ('#' ink) of that width.
std::vector<std::uint8_t> record(char32_t code, const std::vector<std::string>& rows) {
    // Record layout: code point high byte first, then the width, then 16 rows of width / 8 bytes
    // with the leftmost pixel in the high bit. The width comes from the first row, and missing
    // rows are padded with '.'. Only the low 16 bits of code are written.
    const int width = static_cast<int>(rows.front().size());
    std::vector<std::uint8_t> out{static_cast<std::uint8_t>(code >> 8),
                                  static_cast<std::uint8_t>(code & 0xFF),
                                  static_cast<std::uint8_t>(width)};
    for (int y = 0; y < 16; ++y) {
        const std::string row =
            y < static_cast<int>(rows.size()) ? rows[y] : std::string(width, '.');
        for (int byte = 0; byte < width / 8; ++byte) {
            std::uint8_t bits = 0;
            for (int x = 0; x < 8; ++x)
                bits = static_cast<std::uint8_t>(bits << 1 | (row[byte * 8 + x] == '#' ? 1 : 0));
            out.push_back(bits);
        }
    }
    return out;
}

// Renders a glyph as 16 strings of its advance width, in the same '#' and '.' notation as the
// cases.
std::vector<std::string> rowsOf(const Glyph& glyph) {
    std::vector<std::string> rows;
    for (int y = 0; y < 16; ++y) {
        std::string row;
        for (int x = 0; x < glyph.advance; ++x)
            row += glyph.inked(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

struct CellCase {
    const char* label;
    std::vector<std::string> unifont;  // Unifont's rows from the top
    std::vector<std::string> expected; // ours from the top
};

class FallbackCell : public testing::TestWithParam<CellCase> {};

TEST_P(FallbackCell, StandsOnOurBaselineWithTwoPixelStems) {
    // Every case uses the one code point 0x0416, so the parsed font must hold exactly that glyph.
    const auto bytes = record(0x0416, GetParam().unifont);
    const FontFile font = parseFallbackGlyphs(bytes);
    ASSERT_EQ(font.glyphs.size(), 1u);
    std::vector<std::string> expected = GetParam().expected;
    // Expected rows are padded to 16 blank rows of the first row's width to match rowsOf.
    expected.resize(16, std::string(expected.front().size(), '.'));
    EXPECT_EQ(rowsOf(font.glyphs.at(0x0416)), expected);
}

// In each expected row, every inked pixel also inks the pixel to its right: ".#....#." becomes
// ".##...##".
INSTANTIATE_TEST_SUITE_P(
    Cells, FallbackCell,
    testing::Values(
        // Unifont's baseline is under row 13, ours under row 12: an empty top row goes.
        CellCase{"RaisedOneRow",
                 {"........", "........", "........", "........", ".#....#.", ".#....#.",
                  "..####..", "........", "........", "........", "........", "........",
                  "........", ".#......", ".#......"},
                 {"........", "........", "........", ".##...##", ".##...##", "..#####.",
                  "........", "........", "........", "........", "........", "........",
                  ".##.....", ".##....."}},
        // An accent in the top row keeps the cell where it is, descender and all.
        CellCase{"KeptWhereTheTopRowIsInked",
                 {"...#....", "........", "..#.#...", "........", "........", "........",
                  "........", "........", "........", "........", "........", "........",
                  "........", "........", "........", "...#...."},
                 {"...##...", "........", "..####..", "........", "........", "........",
                  "........", "........", "........", "........", "........", "........",
                  "........", "........", "........", "...##..."}},
        CellCase{"WideCellsAcrossTheirByteBoundary",
                 {"................", ".......#........"},
                 {".......##......."}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FallbackGlyphs, ARecordCutShortEndsTheGlyphsBeforeIt) {
    auto bytes = record(0x0100, {"#......."});
    const auto second = record(0x0101, {"#......."});
    // The second record is appended without its last byte.
    bytes.insert(bytes.end(), second.begin(), second.end() - 1);
    const FontFile font = parseFallbackGlyphs(bytes);
    // The parser keeps the complete first glyph and drops the partial one rather than throwing.
    EXPECT_EQ(font.glyphs.size(), 1u);
    EXPECT_EQ(font.glyphs.count(0x0100), 1u);
}

// A letter or sign of each block names are written in, beyond Windows-1252.
struct BlockCase {
    const char* block;
    char32_t sample;
};

class FallbackBlocks : public testing::TestWithParam<BlockCase> {};

TEST_P(FallbackBlocks, AreDrawnBehindBothFontsAndMeasuredAsTheyAreDrawn) {
    const char32_t c = GetParam().sample;
    // Both system fonts must reach the fallback glyph.
    for (const Font* font : {&Font::system(), &Font::systemFixed()}) {
        EXPECT_TRUE(font->hasGlyph(c)) << font->faceName();
        Bitmap picture(40, 20, colors::White);
        DeviceContext dc(picture);
        dc.setFont(*font);
        // A transparent background means only ink pixels change from white.
        dc.setBkMode(BkMode::Transparent);
        const std::string text = encodeUtf8(std::u32string(1, c));
        dc.textOut(0, 0, text);
        int inkRight = -1, inkTop = 99;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != colors::White) {
                    inkRight = std::max(inkRight, x);
                    inkTop = std::min(inkTop, y);
                }
        // Some ink must have been drawn, so the glyph was not empty.
        EXPECT_GE(inkRight, 0) << font->faceName();
        // The rightmost ink column must lie inside the width the text is measured at.
        EXPECT_LT(inkRight, dc.textExtent(text).cx) << font->faceName();
        // The measured width of the single character must equal the font's advance for it.
        EXPECT_EQ(dc.textExtent(text).cx, font->advance(c));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, FallbackBlocks,
    testing::Values(BlockCase{"LatinExtendedA", U'\u0141'}, BlockCase{"LatinExtendedB", U'\u01FF'},
                    BlockCase{"Greek", U'\u03A9'}, BlockCase{"Cyrillic", U'\u0416'},
                    BlockCase{"Armenian", U'\u0531'}, BlockCase{"Hebrew", U'\u05D0'},
                    BlockCase{"LatinExtendedAdditional", U'\u1EF0'},
                    BlockCase{"GeneralPunctuation", U'\u203D'}, BlockCase{"Currency", U'\u20AA'}),
    [](const auto& info) { return std::string(info.param.block); });

TEST(FallbackGlyphs, CharactersOfOtherBlocksStayBoxes) {
    // None of these lies in the blocks listed above: a CJK ideograph, a Thai letter, a private-use
    // code point and one beyond the 16-bit range.
    for (const char32_t c : {U'\u4E00', U'\u0E01', U'\uE000', U'\U0001F0A1'})
        EXPECT_FALSE(Font::system().hasGlyph(c)) << std::hex << static_cast<unsigned>(c);
}

} // namespace
} // namespace platform
