// Text on memory bitmaps: extents against ink, prefixes, alignment and word wrapping.
#include "platform/drawing/DeviceContext.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The bounding box of every pixel that is not the background colour.
Rect inkBox(const Bitmap& bitmap, Color background) {
    // The box starts empty, and unionRect ignores empty rectangles, so the first differing pixel
    // sets the box on its own.
    Rect box;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.pixel(x, y) != background)
                box = unionRect(box, {x, y, x + 1, y + 1});
    return box;
}

class TextFixture : public testing::Test {
protected:
    // Transparent mode keeps the white background, so inkBox measures only the glyph pixels.
    TextFixture() : screen_(400, 120, colors::White), dc_(screen_) {
        dc_.setBkMode(BkMode::Transparent);
    }
    Rect ink() const { return inkBox(screen_, colors::White); }

    // screen_ is declared before dc_, so it is built first and already exists when dc_ is
    // constructed on it.
    Bitmap screen_;
    DeviceContext dc_;
};

struct ExtentCase {
    const char* text;
    bool fixed;
    bool italic;
};

class TextExtentTest : public TextFixture, public testing::WithParamInterface<ExtentCase> {};

TEST_P(TextExtentTest, InkLiesWithinTheExtentAndReachesItsRightPart) {
    const auto& c = GetParam();
    const Font& base = c.fixed ? Font::systemFixed() : Font::system();
    // This is a 16-pixel copy of the chosen face with its own weight, and italic only when the
    // case asks for it.
    const Font font = Font::createFont({16, base.metrics().tmWeight, c.italic, 0, base.faceName()});
    dc_.setFont(font);
    const Size extent = dc_.textExtent(c.text);
    dc_.textOut(10, 20, c.text);
    const Rect box = ink();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_EQ(extent.cy, 16);
    EXPECT_GE(box.left, 10);
    EXPECT_GE(box.top, 20);
    // The ink, including any slant, must lie inside the extent measured from the same origin.
    EXPECT_LE(box.right, 10 + extent.cx);
    EXPECT_LE(box.bottom, 20 + extent.cy);
    // No more than a letter's spacing is left over on the right.
    EXPECT_GE(box.right, 10 + extent.cx - 3);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextExtentTest,
                         testing::Values(ExtentCase{"Time: 9,999,999", false, false},
                                         ExtentCase{"Cards Left: 48", false, false},
                                         ExtentCase{"jig qyp W", false, false},
                                         ExtentCase{"Member", false, true},
                                         ExtentCase{"fly W", false, true},
                                         ExtentCase{"A 2 3 4 5 6 7 8 910 J Q K", true, false},
                                         ExtentCase{"Copyright \xC2\xA9 1991", true, true}));

TEST_F(TextFixture, OpaqueTextFillsExactlyItsExtentWithTheBackgroundColour) {
    dc_.setBkMode(BkMode::Opaque);
    dc_.setBkColor(colors::DarkBlue);
    dc_.setTextColor(colors::White);
    const Size extent = dc_.textExtent("Records");
    dc_.textOut(5, 7, "Records");
    // In opaque mode the background colour fills the whole extent, so the non-white box equals the
    // extent rectangle exactly.
    EXPECT_EQ(ink(), (Rect{5, 7, 5 + extent.cx, 7 + extent.cy}));
    // The area the context reports as changed must be exactly the area that was painted.
    EXPECT_EQ(dc_.dirtyRect(), ink());
}

TEST_F(TextFixture, AmpersandHidesItselfAndUnderlinesTheNextCharacter) {
    Rect where{0, 0, 200, 20};
    dc_.drawText("&Game", where, dt::Left);
    // The same word drawn with textOut and without a prefix gives a reference to compare against,
    // pixel by pixel.
    Bitmap plain(400, 120, colors::White);
    DeviceContext plainDc(plain);
    plainDc.setBkMode(BkMode::Transparent);
    plainDc.textOut(0, 0, "Game");
    const int gWidth = dc_.textExtent("G").cx;
    // The underline sits one row below the ascent.
    const int underlineRow = dc_.textMetrics().tmAscent + 1;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 200; ++x) {
            // The underline covers columns 0 to gWidth - 2. For example, a G 9 pixels wide gets an
            // underline over columns 0 to 7.
            const bool underline = y == underlineRow && x < gWidth - 1;
            if (underline)
                EXPECT_EQ(screen_.pixel(x, y), colors::Black) << x << "," << y;
            else
                ASSERT_EQ(screen_.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
        }
    }
    Rect measured{0, 0, 0, 0};
    // CalcRect only measures. The hidden ampersand adds nothing to the width.
    dc_.drawText("&Game", measured, dt::CalcRect | dt::SingleLine);
    EXPECT_EQ(measured.width(), dc_.textExtent("Game").cx);
}

TEST_F(TextFixture, DoubleAmpersandIsOneAmpersandAndNoPrefixKeepsBoth) {
    Rect calc{0, 0, 0, 0};
    // With prefixes on, a doubled ampersand is measured as one.
    dc_.drawText("R&&D", calc, dt::CalcRect | dt::SingleLine);
    EXPECT_EQ(calc.width(), dc_.textExtent("R&D").cx);
    Rect literal{0, 0, 0, 0};
    // NoPrefix keeps both ampersands as literal characters.
    dc_.drawText("R&&D", literal, dt::CalcRect | dt::SingleLine | dt::NoPrefix);
    EXPECT_EQ(literal.width(), dc_.textExtent("R&&D").cx);
}

TEST_F(TextFixture, WordBreakWrapsTheMembershipTextIntoThreeLines) {
    const int height = dc_.textExtent("Association of").cy;
    // The box is as wide as the widest of the three lines, which is expected to be
    // "Professionals".
    const int width = std::max({dc_.textExtent("Association of").cx, dc_.textExtent("Shareware").cx,
                                dc_.textExtent("Professionals").cx});
    EXPECT_EQ(width, dc_.textExtent("Professionals").cx);
    Rect box{20, 10, 20 + width, 10 + 3 * height};
    // The return value is the height of the text drawn: three lines.
    const int drawn = dc_.drawText("Association of Shareware Professionals", box, dt::WordBreak);
    EXPECT_EQ(drawn, 3 * height);
    EXPECT_TRUE(inkBox(screen_, colors::White).top >= 10);
    // Each line is its own word group: the second line is exactly "Shareware".
    Bitmap alone(400, 120, colors::White);
    DeviceContext aloneDc(alone);
    aloneDc.setBkMode(BkMode::Transparent);
    aloneDc.textOut(20, 10 + height, "Shareware");
    // The band of the second line must equal "Shareware" drawn alone at the same place.
    for (int y = 10 + height; y < 10 + 2 * height; ++y)
        for (int x = 0; x < 400; ++x)
            ASSERT_EQ(screen_.pixel(x, y), alone.pixel(x, y)) << x << "," << y;
    Rect calc{0, 0, width, 0};
    // CalcRect keeps the given width and sets the bottom to the height of the wrapped text.
    dc_.drawText("Association of Shareware Professionals", calc, dt::WordBreak | dt::CalcRect);
    EXPECT_EQ(calc, (Rect{0, 0, width, 3 * height}));
}

TEST_F(TextFixture, WordLongerThanTheRectangleKeepsALineOfItsOwn) {
    // At 10 pixels every word is too wide, so each word takes its own line: 3 * 16 high. The width
    // grows to fit the longest word.
    Rect calc{0, 0, 10, 0};
    dc_.drawText("a Professionals b", calc, dt::WordBreak | dt::CalcRect);
    EXPECT_EQ(calc.height(), 3 * 16);
    EXPECT_EQ(calc.width(), dc_.textExtent("Professionals").cx);
}

struct AlignCase {
    const char* name;
    unsigned format;
    int expectedLeft; // for a 300-pixel-wide rectangle at x = 50
};

class TextAlignTest : public TextFixture, public testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignTest, PlacesTheLineInTheRectangle) {
    const int width = dc_.textExtent("OK").cx;
    Rect box{50, 30, 350, 90};
    dc_.drawText("OK", box, GetParam().format | dt::SingleLine);
    // -1 means centred and -2 means right-aligned. For example, a width of 20 gives 50 + 280 / 2 =
    // 190 centred, or 350 - 20 = 330 right-aligned.
    const int left = GetParam().expectedLeft == -1   ? 50 + (300 - width) / 2
                     : GetParam().expectedLeft == -2 ? 350 - width
                                                     : GetParam().expectedLeft;
    const Rect box2 = ink();
    EXPECT_GE(box2.left, left);
    EXPECT_LE(box2.right, left + width);
    const bool vcenter = (GetParam().format & dt::VCenter) != 0;
    // A 16-pixel line centred in a 60-pixel box starts at 30 + 22 = 52.
    const int top = vcenter ? 30 + (60 - 16) / 2 : 30;
    EXPECT_GE(box2.top, top);
    EXPECT_LE(box2.bottom, top + 16);
}

INSTANTIATE_TEST_SUITE_P(Formats, TextAlignTest,
                         testing::Values(AlignCase{"Left", dt::Left, 50},
                                         AlignCase{"Center", dt::Center, -1},
                                         AlignCase{"Right", dt::Right, -2},
                                         AlignCase{"CenterVCenter", dt::Center | dt::VCenter, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextFixture, DrawTextClipsToItsRectangle) {
    // The box is 30 by 10, narrower than the text and shorter than a 16-pixel line, so clipping
    // shows on two sides.
    Rect box{10, 10, 40, 20};
    dc_.drawText("A long line of text", box, dt::Left);
    const Rect drawn = ink();
    EXPECT_GE(drawn.left, 10);
    EXPECT_LE(drawn.right, 40);
    EXPECT_LE(drawn.bottom, 20);
}

TEST_F(TextFixture, UnknownAndMalformedCharactersDrawAsBoxesWithoutFailing) {
    // The escapes mix multi-byte sequences with bytes that do not form valid UTF-8. The last check
    // fixes the decoded count at six.
    const std::string text = "\xEE\x80\x80|\xFF\xC3|\xF0\x9F\x82\xA1";
    const Size extent = dc_.textExtent(text);
    dc_.textOut(0, 0, text);
    // The extent must exceed three bars, since two of the characters are bars and the rest take
    // room of their own.
    EXPECT_GT(extent.cx, 3 * dc_.textExtent("|").cx);
    EXPECT_LE(ink().right, extent.cx);
    EXPECT_EQ(decodeUtf8(text).size(), 6u);
}

TEST(FontTest, BothFontsDrawEveryPrintableCharacterAndTheCopyrightSign) {
    for (const Font* font : {&Font::system(), &Font::systemFixed()}) {
        // The printable ASCII characters 32 to 126 are checked.
        for (char32_t c = 32; c < 127; ++c)
            EXPECT_TRUE(font->hasGlyph(c)) << font->faceName() << " lacks " << static_cast<int>(c);
        EXPECT_TRUE(font->hasGlyph(U'\u00A9')) << font->faceName();
        // U+E000 must have no glyph in either font.
        EXPECT_FALSE(font->hasGlyph(U'\uE000'));
    }
}

TEST(FontTest, FixedFontCellsAreEightBySixteenWhateverTheCharacter) {
    const Font& fixed = Font::systemFixed();
    // The advance stays 8 even for NUL and for characters without a glyph.
    for (char32_t c : {U' ', U'i', U'W', U'\u00A9', U'\0', U'\u20AC', U'\uE000'})
        EXPECT_EQ(fixed.advance(c), 8) << static_cast<int>(c);
    EXPECT_EQ(fixed.metrics().tmMaxCharWidth, 8);
    EXPECT_EQ(fixed.metrics().tmHeight, 16);
    Bitmap b(1, 1);
    DeviceContext dc(b);
    dc.setFont(fixed);
    // The hint window's reference row, NUL included, is 26 cells.
    EXPECT_EQ(dc.textExtent(std::string_view("A 2 3 4 5 6 7 8 910 J Q K\0", 26)).cx, 26 * 8);
}

TEST(FontTest, SystemFontMetricsGiveSixteenPixelLinesAndEightPixelDialogUnits) {
    const TextMetrics m = Font::system().metrics();
    EXPECT_EQ(m.tmHeight, 16);
    // Ascent and descent together fill the whole 16-pixel height.
    EXPECT_EQ(m.tmAscent + m.tmDescent, 16);
    // The system font's dialog base units are expected to be 8 by 16.
    EXPECT_EQ(Font::system().dialogBaseUnits(), (Size{8, 16}));
}

TEST(FontTest, ItalicCopyKeepsFaceHeightWeightAndCharacterSet) {
    const TextMetrics m = Font::system().metrics();
    // The fields are given as height, weight, italic, character set and face, all copied from the
    // system font except italic.
    const Font italic =
        Font::createFont({m.tmHeight, m.tmWeight, true, m.tmCharSet, Font::system().faceName()});
    const TextMetrics im = italic.metrics();
    EXPECT_TRUE(im.tmItalic);
    EXPECT_EQ(italic.faceName(), Font::system().faceName());
    EXPECT_EQ(im.tmHeight, m.tmHeight);
    EXPECT_EQ(im.tmWeight, m.tmWeight);
    EXPECT_EQ(im.tmCharSet, m.tmCharSet);
    // Italic must leave the advance of M unchanged.
    EXPECT_EQ(italic.advance(U'M'), Font::system().advance(U'M'));
}

TEST(FontTest, UnknownFaceFallsBackToTheSystemFont) {
    // An unknown face name must still give a font, with the system font's face.
    const Font font = Font::createFont({16, 400, false, 0, "No Such Face"});
    EXPECT_EQ(font.faceName(), Font::system().faceName());
}

} // namespace
} // namespace platform
