// The membership logo drawn in controls of several sizes: which picture is stretched over it,
// and where its two texts land.
#include "AboutHarness.h"
#include "about/AboutControlClasses.h"
#include "about/ItalicFont.h"
#include "platform/drawing/BmpDecoder.h"
#include "platform/drawing/TextFormat.h"

namespace mero {
namespace {

using platform::Bitmap;
using platform::Rect;

struct LogoCase {
    const char* name;
    int width;
    int height;
    const char* expectedPicture;
    friend void PrintTo(const LogoCase& c, std::ostream* os) { *os << c.name; }
};

class LogoSizes : public ::testing::TestWithParam<LogoCase> {
protected:
    // The control's pixels, painted in a dialog made for it.
    Bitmap paintedLogo(int width, int height) {
        // A throwaway dialog holding just one ASPLogo control with id 207. The client area is 20
        // wider and taller than the control, and the control sits at (10, 10) inside it.
        platform::DialogLayout layout;
        layout.name = "LOGOTEST";
        layout.caption = "Logo";
        layout.style = platform::WS_POPUP | platform::WS_CAPTION | platform::DS_MODALFRAME;
        layout.client = {10, 10, 10 + width + 20, 10 + height + 20};
        layout.controls.push_back({"ASPLogo", "", 207, Rect{10, 10, 10 + width, 10 + height},
                                   platform::WS_CHILD | platform::WS_VISIBLE});
        platform::Dialog dialog(&about.main(), layout);
        Bitmap logo(width, height);
        // Copies the control's rectangle out of the dialog's client picture at offset (10, 10),
        // then ends the dialog so exec returns.
        about.whenDialogWaits([&](platform::Dialog& shown) {
            const Bitmap picture = about.harness.clientPicture(shown);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    logo.setPixel(x, y, picture.pixel(10 + x, 10 + y));
                }
            }
            shown.endDialog(platform::IDOK);
        });
        // Blocks until the handler calls endDialog, so the handler has to be registered before
        // this call.
        dialog.exec();
        return logo;
    }

    testing::AboutHarness about;
    AboutControlClasses classes;
};

// What the logo's picture should look like: the whole bitmap stretched over width by height.
Bitmap stretched(const char* pictureName, int width, int height) {
    const Bitmap picture = platform::loadBitmap(pictureName);
    Bitmap out(width, height);
    platform::DeviceContext dc(out);
    dc.stretchBlt(0, 0, width, height, picture, 0, 0, picture.width(), picture.height());
    return out;
}

// Whether the block of `actual` at (left, top) has the pixels of `expected`, as far as
// `actual` reaches (the control clips what passes its edge).
bool sameBlock(const Bitmap& actual, int left, int top, const Bitmap& expected, const Rect& block) {
    for (int y = block.top; y < block.bottom; ++y) {
        for (int x = block.left; x < block.right; ++x) {
            if (actual.containsPixel(left + x, top + y) &&
                actual.pixel(left + x, top + y) != expected.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// A text drawn on white as the logo draws it, in its own rectangle at the origin.
Bitmap textAlone(const char* text, bool italic, Rect& drawn) {
    // A 200 by 60 white canvas is room enough for either text.
    Bitmap out(200, 60, platform::colors::White);
    platform::DeviceContext dc(out);
    std::optional<platform::SelectedFont> font;
    if (italic) {
        // The italic font is selected only for "Member"; the name is drawn in the context's own
        // font.
        font.emplace(dc, makeItalicFont(dc));
    }
    // For the name the width is the widest of "Association of", "Shareware" and "Professionals",
    // so word breaking puts them on three lines in a rectangle three lines tall. "Member" gets a
    // single line of its own width.
    const platform::Size first = dc.textExtent(italic ? "Member" : "Association of");
    int width = first.cx;
    if (!italic) {
        width = std::max({width, dc.textExtent("Shareware").cx, dc.textExtent("Professionals").cx});
    }
    Rect rect{0, 0, width, italic ? first.cy : 3 * first.cy};
    dc.drawText(text, rect, platform::DT_WORDBREAK);
    // Only the first line's cell is compared, whatever the later lines hold.
    drawn = {0, 0, width, first.cy}; // the first line's cell
    return out;
}

TEST_P(LogoSizes, StretchesThePictureForItsHeightAndPlacesTheTextsByTheFullSizeScale) {
    const LogoCase& c = GetParam();
    ASSERT_TRUE(about.started);
    const Bitmap logo = paintedLogo(c.width, c.height);

    // Left of the texts only the picture shows.
    const double scaleX = c.width / 210.0;
    const double scaleY = c.height / 86.0;
    // The first 80 full-size units across, over the whole height, hold only the picture.
    const Rect strip{0, 0, static_cast<int>(scaleX * 80), c.height};
    const Bitmap expected = stretched(c.expectedPicture, c.width, c.height);
    const char* other = std::string_view(c.expectedPicture) == "ASPLOGO" ? "ASPLOGOEGA" : "ASPLOGO";
    // A guard: if both stretched pictures matched in the strip, the next check could not show
    // which one the control drew.
    ASSERT_FALSE(sameBlock(stretched(other, c.width, c.height), 0, 0, expected, strip))
        << "the two pictures look alike in the strip, so it cannot tell them apart";
    // The expected picture is chosen by height alone. At 85, one row short of full height, the
    // control already uses ASPLOGOEGA, while 100 keeps ASPLOGO.
    EXPECT_TRUE(sameBlock(logo, 0, 0, expected, strip)) << c.expectedPicture;

    Rect nameCell;
    const Bitmap name = textAlone("Association of Shareware Professionals", false, nameCell);
    EXPECT_TRUE(sameBlock(logo, static_cast<int>(scaleX * 80), static_cast<int>(scaleY * 18), name,
                          nameCell));
    Rect memberCell;
    const Bitmap member = textAlone("Member", true, memberCell);
    EXPECT_TRUE(sameBlock(logo, static_cast<int>(scaleX * 90), static_cast<int>(scaleY * 71),
                          member, memberCell));
}

INSTANTIATE_TEST_SUITE_P(Sizes, LogoSizes,
                         ::testing::Values(LogoCase{"FullSize", 210, 86, "ASPLOGO"},
                                           LogoCase{"Taller", 252, 100, "ASPLOGO"},
                                           LogoCase{"OneShort", 210, 85, "ASPLOGOEGA"},
                                           LogoCase{"EgaHeight", 210, 65, "ASPLOGOEGA"}),
                         [](const ::testing::TestParamInfo<LogoCase>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace mero
