// Not a check but a look: writes pictures of both fonts for a person to judge. Run with
//   platform_drawing_tests --gtest_also_run_disabled_tests --gtest_filter='*FontSheet*'
// and open the PNG files in $MERO_FONT_SHEET_DIR (default /tmp/mero-font-sheets).
#include "platform/TextEncoding.h"
#include "platform/drawing/DeviceContext.h"
#include "platform/drawing/PngWriter.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace platform {
namespace {

// The output directory comes from MERO_FONT_SHEET_DIR, or from /tmp/mero-font-sheets when the
// variable is unset. create_directories makes it on first use and leaves an existing directory as
// it is.
std::string fontSheetDir() {
    const char* dir = std::getenv("MERO_FONT_SHEET_DIR");
    std::string path = dir != nullptr ? dir : "/tmp/mero-font-sheets";
    std::filesystem::create_directories(path);
    return path;
}

// Each picture is written twice: name.png at its own size and name-3x.png enlarged three times by
// stretchBlt, so that single pixels can be judged by eye.
void writeAtScales(const Bitmap& picture, const std::string& name) {
    writePng(picture, fontSheetDir() + "/" + name + ".png");
    Bitmap large(picture.width() * 3, picture.height() * 3);
    DeviceContext dc(large);
    dc.stretchBlt(0, 0, large.width(), large.height(), picture, 0, 0, picture.width(),
                  picture.height());
    writePng(large, fontSheetDir() + "/" + name + "-3x.png");
}

// Every glyph of the font, 32 to a line: ASCII, then Windows-1252's upper half from 0xA0, then
// its 0x80 ... 0x9F row (holes drawn as boxes), then a line of names in other scripts.
int drawCharacterSet(DeviceContext& dc, int top) {
    int y = top;
    // The lambda captures y by reference, so each row is drawn 18 pixels below the previous one.
    // The final y tells the caller where the set ends.
    auto row = [&](int first, int last) {
        std::string bytes;
        for (int c = first; c <= last; ++c)
            bytes.push_back(static_cast<char>(c));
        dc.textOut(4, y, textFromStoredBytes(bytes));
        y += 18;
    };
    // This gives seven rows. Six hold 32 characters: 0x20, 0x40, 0xA0, 0xC0, 0xE0 and 0x80, each
    // running to first + 31. The 0x60 row stops at 0x7E, so it holds 31.
    for (int first : {0x20, 0x40, 0x60, 0xA0, 0xC0, 0xE0, 0x80})
        row(first, first == 0x60 ? 0x7E : first + 31);
    // This line is written as UTF-8 escapes and passed to textOut directly, without going through
    // textFromStoredBytes.
    dc.textOut(4, y,
               "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m \xE2\x80\x94 \xCE\x9A\xCE\xB1\xCE\xBB\xCE\xBB"
               "\xCE\xB9\xCF\x8C\xCF\x80\xCE\xB7 \xD0\x96\xD0\xB0\xD0\xBD\xD0\xBD\xD0\xB0");
    // With top 4, the seven rows and this extra line put y at 4 + 8 * 18 = 148, so 148 + 18 = 166
    // is returned.
    return y + 18;
}

TEST(FontSheet, DISABLED_WritesBothFonts) {
    for (const Font* font : {&Font::system(), &Font::systemFixed()}) {
        Bitmap picture(420, 330 + 80, colors::White);
        DeviceContext dc(picture);
        dc.setFont(*font);
        // d shifts everything below the character set. The set ends at 148 when started at 4, so d
        // = 64 and the pangram lands at d + 84 = 148.
        const int d = drawCharacterSet(dc, 4) - 84;
        dc.textOut(4, d + 84, "The quick brown fox jumps over the lazy dog.");
        dc.textOut(4, d + 102, "Time: 9,999,999   Cards Left: 48   Score 1991");
        // Three 200-pixel strips show left, centred and right alignment of one line each. The two
        // dark gray rules below frame them from above and below.
        Rect left{4, d + 124, 204, d + 142};
        dc.drawText("&Game  &Options  &Hints  &Help", left, dt::Left);
        Rect centre{4, d + 144, 204, d + 162};
        dc.drawText("Centred text", centre, dt::Center);
        Rect right{4, d + 164, 204, d + 182};
        dc.drawText("Right-aligned", right, dt::Right);
        dc.fillRect({3, d + 123, 205, d + 124}, solidBrush(colors::DarkGray));
        dc.fillRect({3, d + 182, 205, d + 183}, solidBrush(colors::DarkGray));
        // The box is exactly as wide as "Professionals", the longest word, so the membership text
        // has to wrap onto separate lines.
        Rect wrapped{214, d + 124, 214 + dc.textExtent("Professionals").cx, d + 190};
        dc.fillRect(wrapped, solidBrush(colors::LightGray));
        // Transparent mode lets the light gray fill show behind the wrapped text.
        dc.setBkMode(BkMode::Transparent);
        dc.drawText("Association of Shareware Professionals", wrapped, dt::WordBreak);
        // This is a bold (weight 700) italic copy of the current face at 16 pixels.
        Font italic = Font::createFont({16, 700, true, 0, font->faceName()});
        {
            // The braces limit the SelectedFont to the single textOut inside them.
            SelectedFont selected(dc, italic);
            dc.textOut(330, d + 124, "Member");
        }
        // Opaque mode makes the banner's dark blue background fill the whole extent of its text.
        dc.setBkMode(BkMode::Opaque);
        dc.setBkColor(colors::DarkBlue);
        dc.setTextColor(colors::White);
        dc.textOut(4, d + 200, " Merovantile Solitaire Records ");
        dc.setBkColor(colors::LightGray);
        dc.setTextColor(colors::Black);
        // The paragraph box is 406 pixels wide and 104 high. The text contains an explicit line
        // break and several punctuation marks.
        Rect para{4, d + 222, 410, d + 326};
        dc.drawText("Why a Fish? The paragraph wraps at spaces across the whole width of its "
                    "rectangle, keeping words whole; a line break\nstarts a new line at once. "
                    "Quoted \"text\", (brackets) [and] {braces}, 100% && more: jig, gyp, quay.",
                    para, dt::WordBreak);
        // The file name is chosen by comparing the font's address with the system font.
        writeAtScales(picture, font == &Font::system() ? "system" : "fixed");
    }
}

} // namespace
} // namespace platform
