// Line layout of drawText: line breaks, tabs, prefixes and UTF-8.
#include "platform/drawing/TextLayout.h"

#include "platform/drawing/TextFormat.h"

#include <gtest/gtest.h>
#include <vector>

namespace platform {
namespace {

// Gathers each laid-out character's code point into a string, so a test can compare a line's text
// without looking at positions or underline flags.
std::u32string textOf(const TextLine& line) {
    std::u32string text;
    for (const auto& c : line.chars)
        text.push_back(c.code);
    return text;
}

TEST(TextLayoutTest, LineBreaksSplitLinesUnlessSingleLine) {
    const Font& font = Font::system();
    // Both "\r\n" and "\n" end a line, and "\n\n" leaves an empty line between them, so four lines
    // come back. The 0 is the wrap width, which does not matter here because WordBreak is not set.
    const auto lines = layoutText(font, "one\r\ntwo\n\nthree", dt::Left, 0);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(textOf(lines[0]), U"one");
    EXPECT_EQ(textOf(lines[1]), U"two");
    // The empty line holds no characters, so its width of 0 is what marks it.
    EXPECT_EQ(lines[2].width, 0);
    EXPECT_EQ(textOf(lines[3]), U"three");
    // With SingleLine the "\n" stays inside the one line instead of starting a second.
    EXPECT_EQ(layoutText(font, "one\ntwo", dt::SingleLine, 0).size(), 1u);
}

TEST(TextLayoutTest, ExpandedTabsJumpToTheNextStopOfEightAverageCharacters) {
    const Font& font = Font::systemFixed();
    const auto lines = layoutText(font, "ab\tc", dt::ExpandTabs | dt::SingleLine, 0);
    // Three characters, not four: the tab moves the pen but leaves no entry of its own.
    ASSERT_EQ(lines[0].chars.size(), 3u);
    EXPECT_EQ(lines[0].chars[2].code, U'c');
    // The fixed font is 8 units a character, so "ab" ends at 16 and the first stop past that is 8
    // × 8 = 64.
    EXPECT_EQ(lines[0].chars[2].x, 64);
}

TEST(TextLayoutTest, PrefixMarksOnlyTheNextCharacterAndATrailingAmpersandVanishes) {
    // "&x" underlines x and drops the ampersand, and the trailing "&" has nothing to mark, so
    // "E&xit&" lays out as the four letters "Exit".
    const auto lines = layoutText(Font::system(), "E&xit&", dt::SingleLine, 0);
    ASSERT_EQ(textOf(lines[0]), U"Exit");
    EXPECT_FALSE(lines[0].chars[0].underlined);
    EXPECT_TRUE(lines[0].chars[1].underlined);
    EXPECT_FALSE(lines[0].chars[2].underlined);
}

TEST(TextLayoutTest, WrappedLinesDropTheSpacesAtTheBreak) {
    const Font& font = Font::systemFixed();
    // 5 * 8 = 40 units is room for five fixed characters. "ab   cd" would need seven, so the line
    // breaks in the spaces and all three are dropped. "cd ef" is exactly five and fits.
    const auto lines = layoutText(font, "ab   cd ef", dt::WordBreak, 5 * 8);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(textOf(lines[0]), U"ab");
    EXPECT_EQ(textOf(lines[1]), U"cd ef");
}

TEST(TextLayoutTest, HebrewRunsAreMirroredInTheirRoomAndTheRestStaysInPlace) {
    const Font& font = Font::systemFixed();
    // "ab", then Hebrew alef bet, a space, gimel, then " 12": the run is the Hebrew letters
    // and the space between them, not the space after.
    const auto lines = layoutText(font, "ab \u05D0\u05D1 \u05D2 12", dt::SingleLine, 0);
    // The ten characters are a, b, space, alef, bet, space, gimel, space, 1, 2.
    ASSERT_EQ(lines[0].chars.size(), 10u);
    std::vector<int> xs;
    for (const auto& c : lines[0].chars)
        xs.push_back(c.x / 8);
    // The run fills cells 3 to 6 and is reversed inside them: alef goes to 6, bet to 5, the space
    // to 4 and gimel to 3. Every other character keeps its own cell.
    EXPECT_EQ(xs, (std::vector<int>{0, 1, 2, 6, 5, 4, 3, 7, 8, 9}));
    // Mirroring only reorders cells, so the line is still ten cells wide.
    EXPECT_EQ(lines[0].width, 10 * 8);
}

// One decoding case. name becomes the test's suffix through the lambda passed to
// INSTANTIATE_TEST_SUITE_P.
struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

class DecodeUtf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(DecodeUtf8Test, DecodesOrReplacesEachBadByte) {
    // The expected strings show one U+FFFD for each byte that cannot be decoded, rather than one
    // for the whole bad sequence.
    EXPECT_EQ(decodeUtf8(GetParam().bytes), GetParam().expected);
}

// CutShort: the truncated three-byte sequence gives two replacements, one per leftover byte.
// Overlong and Surrogate reject every byte of their sequence. A stray continuation byte costs one
// replacement, and the "x" after it still decodes.
INSTANTIATE_TEST_SUITE_P(Cases, DecodeUtf8Test,
                         testing::Values(Utf8Case{"Ascii", "A&b", U"A&b"},
                                         Utf8Case{"Copyright", "\xC2\xA9 1991", U"\u00A9 1991"},
                                         Utf8Case{"FourBytes", "\xF0\x9F\x82\xA1", U"\U0001F0A1"},
                                         Utf8Case{"CutShort", "a\xE2\x82", U"a\uFFFD\uFFFD"},
                                         Utf8Case{"Overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
                                         Utf8Case{"Surrogate", "\xED\xA0\x80",
                                                  U"\uFFFD\uFFFD\uFFFD"},
                                         Utf8Case{"StrayContinuation", "\x80x", U"\uFFFDx"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace platform
