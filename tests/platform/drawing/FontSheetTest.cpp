// Not a check but a look: writes pictures of both fonts for a person to judge. Run with
//   platform_drawing_tests --gtest_also_run_disabled_tests --gtest_filter='*FontSheet*'
// and open the PNG files in $MERO_FONT_SHEET_DIR (default /tmp/mero-font-sheets).
#include "platform/drawing/DeviceContext.h"
#include "platform/drawing/PngWriter.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace platform {
namespace {

std::string fontSheetDir() {
    const char* dir = std::getenv("MERO_FONT_SHEET_DIR");
    std::string path = dir != nullptr ? dir : "/tmp/mero-font-sheets";
    std::filesystem::create_directories(path);
    return path;
}

void writeAtScales(const Bitmap& picture, const std::string& name) {
    writePng(picture, fontSheetDir() + "/" + name + ".png");
    Bitmap large(picture.width() * 4, picture.height() * 4);
    DeviceContext dc(large);
    dc.stretchBlt(0, 0, large.width(), large.height(), picture, 0, 0, picture.width(),
                  picture.height());
    writePng(large, fontSheetDir() + "/" + name + "-4x.png");
}

void drawCharacterSet(DeviceContext& dc, int top) {
    std::string line;
    int y = top;
    for (int c = 32; c < 127; ++c) {
        line += static_cast<char>(c);
        if ((c - 31) % 32 == 0) {
            dc.textOut(4, y, line);
            line.clear();
            y += 18;
        }
    }
    line += "\xC2\xA9 \xE2\x82\xAC";
    dc.textOut(4, y, line);
}

TEST(FontSheet, DISABLED_WritesBothFonts) {
    for (const Font* font : {&Font::system(), &Font::systemFixed()}) {
        Bitmap picture(420, 330, colors::White);
        DeviceContext dc(picture);
        dc.setFont(*font);
        drawCharacterSet(dc, 4);
        dc.textOut(4, 84, "The quick brown fox jumps over the lazy dog.");
        dc.textOut(4, 102, "Time: 9,999,999   Cards Left: 48   Score 1991");
        Rect left{4, 124, 204, 142};
        dc.drawText("&Game  &Options  &Hints  &Help", left, dt::Left);
        Rect centre{4, 144, 204, 162};
        dc.drawText("Centred text", centre, dt::Center);
        Rect right{4, 164, 204, 182};
        dc.drawText("Right-aligned", right, dt::Right);
        dc.fillRect({3, 123, 205, 124}, solidBrush(colors::DarkGray));
        dc.fillRect({3, 182, 205, 183}, solidBrush(colors::DarkGray));
        Rect wrapped{214, 124, 214 + dc.textExtent("Professionals").cx, 190};
        dc.fillRect(wrapped, solidBrush(colors::LightGray));
        dc.setBkMode(BkMode::Transparent);
        dc.drawText("Association of Shareware Professionals", wrapped, dt::WordBreak);
        Font italic = Font::createFont({16, 700, true, 0, font->faceName()});
        {
            SelectedFont selected(dc, italic);
            dc.textOut(330, 124, "Member");
        }
        dc.setBkMode(BkMode::Opaque);
        dc.setBkColor(colors::DarkBlue);
        dc.setTextColor(colors::White);
        dc.textOut(4, 200, " Merovantile Solitaire Records ");
        dc.setBkColor(colors::LightGray);
        dc.setTextColor(colors::Black);
        Rect para{4, 222, 410, 326};
        dc.drawText("Why a Fish? The paragraph wraps at spaces across the whole width of its "
                    "rectangle, keeping words whole; a line break\nstarts a new line at once. "
                    "Quoted \"text\", (brackets) [and] {braces}, 100% && more: jig, gyp, quay.",
                    para, dt::WordBreak);
        writeAtScales(picture, font == &Font::system() ? "system" : "fixed");
    }
}

} // namespace
} // namespace platform
