// The glyph file parser: what a glyph file holds, and the line named when it is malformed.
#include "platform/resources/FontFile.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace platform {
namespace {

constexpr const char* Header = "face Tiny\nheight 3\nascent 2\n";

TEST(FontFileTest, ReadsHeaderAndGlyphCellsWithRowsStartingWithHash) {
    // The comment and blank lines are skipped. The first cell row "#.#" also starts with '#' but
    // is read as glyph ink, because it follows a char line.
    const FontFile font =
        parseFontFile(std::string(Header) + "# a comment\n\nchar U+0041 A\n#.#\n.#.\n...\n"
                                            "char U+00A9\n##\n##\n..\n");
    EXPECT_EQ(font.faceName, "Tiny");
    EXPECT_EQ(font.height, 3);
    EXPECT_EQ(font.ascent, 2);
    ASSERT_EQ(font.glyphs.size(), 2u);
    const Glyph& a = font.glyphs.at(U'A');
    // The advance is the width of the cell rows.
    EXPECT_EQ(a.advance, 3);
    EXPECT_TRUE(a.inked(0, 0));
    EXPECT_FALSE(a.inked(1, 0));
    EXPECT_TRUE(a.inked(1, 1));
    EXPECT_EQ(font.glyphs.at(U'\u00A9').advance, 2);
}

struct BadFile {
    const char* name;
    std::string text;
    const char* line; // expected in the message
};

class FontFileErrorTest : public testing::TestWithParam<BadFile> {};

TEST_P(FontFileErrorTest, NamesTheLine) {
    try {
        parseFontFile(GetParam().text);
        FAIL() << "parsed a malformed file";
    } catch (const std::runtime_error& error) {
        // The message must contain the expected "line N" text.
        EXPECT_NE(std::string(error.what()).find(GetParam().line), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontFileErrorTest,
    testing::Values(
        BadFile{"RowOfAnotherWidth", std::string(Header) + "char U+0041\n#.#\n.#\n...\n", "line 6"},
        BadFile{"GlyphCutShort", std::string(Header) + "char U+0041\n#.#\n", "line 5"},
        BadFile{"GlyphTooWide",
                std::string(Header) + "char U+0041\n" + std::string(256, '#') + "\n", "line 5"},
        BadFile{"StrayCharacter", std::string(Header) + "char U+0041\n#x#\n", "line 5"},
        BadFile{"BadCodePoint", std::string(Header) + "char 65\n", "line 4"},
        BadFile{"DuplicateGlyph", std::string(Header) + "char U+41\n#\n#\n#\nchar U+41\n",
                "line 8"},
        BadFile{"UnknownKeyword", "face X\nsize 3\n", "line 2"},
        BadFile{"GlyphBeforeHeight", "face X\nchar U+0041\n", "line 2"},
        BadFile{"BadHeight", "face X\nheight -4\n", "line 2"},
        BadFile{"NoFace", "height 3\n", "line"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace platform
