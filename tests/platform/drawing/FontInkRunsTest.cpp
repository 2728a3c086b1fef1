// A glyph row drawn a stretch at a time inks exactly the pixels the cell says are inked, for
// every variant a font is drawn in: the slant and the smear move and join the stretches.
#include "platform/drawing/Font.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

struct VariantCase {
    const char* name;
    bool fixed;
    bool italic;
    bool bold;
};

class FontInkRunsTest : public testing::TestWithParam<VariantCase> {};

// The printable ASCII characters, a few of the upper half, one only the fallback glyphs draw
// (16 wide) and one nothing draws (the neutral box).
std::u32string sampleCharacters() {
    std::u32string characters;
    for (char32_t c = 0x20; c < 0x7F; ++c)
        characters.push_back(c);
    characters += U"\u00A9\u00C4\u00E9\u00FF\u20AC\u4E2D\U0010FFFD";
    return characters;
}

TEST_P(FontInkRunsTest, StretchesCoverExactlyTheInkedColumnsOfEveryRow) {
    const auto& c = GetParam();
    const Font& base = c.fixed ? Font::systemFixed() : Font::system();
    const Font font =
        Font::createFont({16, c.bold ? 700 : base.metrics().tmWeight, c.italic, 0, base.faceName()});
    const int height = font.metrics().tmHeight;
    for (const char32_t code : sampleCharacters()) {
        SCOPED_TRACE(static_cast<unsigned>(code));
        const Font::Cell cell = font.cell(code);
        const int columns = font.advance(code) + font.overhang();
        for (int y = 0; y < height; ++y) {
            std::vector<bool> drawn(static_cast<std::size_t>(columns), false);
            int previousEnd = -2;
            cell.forEachInkRun(y, [&](int from, int to) {
                // Left to right, never touching: each stretch is as long as it can be.
                EXPECT_GT(from, previousEnd);
                EXPECT_LT(from, to);
                ASSERT_GE(from, 0);
                ASSERT_LE(to, columns);
                for (int x = from; x < to; ++x)
                    drawn[static_cast<std::size_t>(x)] = true;
                previousEnd = to;
            });
            for (int x = 0; x < columns; ++x)
                EXPECT_EQ(drawn[static_cast<std::size_t>(x)], cell.inked(x, y)) << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, FontInkRunsTest,
                         testing::Values(VariantCase{"System", false, false, false},
                                         VariantCase{"SystemBold", false, false, true},
                                         VariantCase{"SystemItalic", false, true, false},
                                         VariantCase{"SystemBoldItalic", false, true, true},
                                         VariantCase{"Fixed", true, false, false},
                                         VariantCase{"FixedBoldItalic", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace platform
