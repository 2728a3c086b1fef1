// The glyphs of both bitmap fonts: the first 96 stay pixel for pixel as they were drawn, and
// every printable character of Windows-1252 has a glyph of its own in each font.
#include "Fixtures.h"
#include "platform/TextEncoding.h"
#include "platform/drawing/DeviceContext.h"
#include "platform/drawing/TextLayout.h"
#include "platform/resources/FontFile.h"

#include <gtest/gtest.h>
#include <string>

namespace platform {
namespace {

// Each case pairs a fixture file, which holds a font's first 96 glyphs as first drawn, with a
// function that returns the font under test. The font is therefore fetched inside each test rather
// than when the cases are built.
struct FontCase {
    const char* fixture;
    const Font& (*font)();
};

class FontGlyphsTest : public testing::TestWithParam<FontCase> {};

TEST_P(FontGlyphsTest, TheFirst96DrawExactlyAsTheyWereFirstDrawn) {
    // The fixture is read as raw bytes and viewed as characters for parseFontFile. The size check
    // below stops a short or damaged fixture from passing by comparing fewer glyphs.
    const auto bytes = testing_fixtures::readFixture(GetParam().fixture);
    const FontFile before =
        parseFontFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    ASSERT_EQ(before.glyphs.size(), 96u);
    const Font& font = GetParam().font();
    for (const auto& [code, glyph] : before.glyphs) {
        SCOPED_TRACE(static_cast<unsigned>(code));
        ASSERT_TRUE(font.hasGlyph(code));
        ASSERT_EQ(font.advance(code), glyph.advance);
        // A 2-pixel white margin surrounds the glyph, so ink that spills past the advance or the
        // height is counted as wrong instead of being clipped away. For example, an advance of 8
        // and a height of 16 give a 12 by 20 picture.
        Bitmap picture(glyph.advance + 4, before.height + 4, colors::White);
        DeviceContext dc(picture);
        dc.setFont(font);
        // Transparent mode leaves the white background alone, so the only black pixels are the
        // glyph's ink.
        dc.setBkMode(BkMode::Transparent);
        dc.textOut(2, 2, encodeUtf8(std::u32string(1, code)));
        int wrong = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Picture pixel (x, y) corresponds to glyph cell (x - 2, y - 2). Every margin
                // pixel falls outside the cell and is expected blank.
                const int gx = x - 2, gy = y - 2;
                const bool ink = gx >= 0 && gx < glyph.advance && gy >= 0 && gy < before.height &&
                                 glyph.inked(gx, gy);
                // A mismatch is counted either way: a black pixel where the cell has no ink, or an
                // inked cell pixel that did not come out black.
                wrong += (picture.pixel(x, y) == colors::Black) != ink ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// The 123 printable characters of Windows-1252's upper half.
std::u32string windows1252Printables() {
    std::string bytes;
    // Five bytes of the upper half are skipped, which leaves 128 - 5 = 123. The size check in the
    // test below relies on that count.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        if (byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D)
            bytes.push_back(static_cast<char>(byte));
    }
    // For the test to pass, each stored byte must become exactly one code point after the round
    // trip through UTF-8.
    return decodeUtf8(textFromStoredBytes(bytes));
}

TEST_P(FontGlyphsTest, EveryPrintableWindows1252CharacterHasAGlyphOfItsOwn) {
    const Font& font = GetParam().font();
    const std::u32string printables = windows1252Printables();
    ASSERT_EQ(printables.size(), 123u);
    for (const char32_t code : printables) {
        EXPECT_TRUE(font.hasGlyph(code)) << std::hex << static_cast<unsigned>(code);
        // The two fonts are told apart by address. Only the fixed font is held to an advance of 8
        // for every character.
        if (&font == &Font::systemFixed()) {
            EXPECT_EQ(font.advance(code), 8) << std::hex << static_cast<unsigned>(code);
        }
    }
}

// Each test above runs once per font, with the fixture that holds that font's original glyphs.
INSTANTIATE_TEST_SUITE_P(BothFonts, FontGlyphsTest,
                         testing::Values(FontCase{"system-96.glyphs", &Font::system},
                                         FontCase{"fixed-96.glyphs", &Font::systemFixed}));

} // namespace
} // namespace platform
