// Painting the logo: the stretched picture, then its texts placed by the picture's scale.
#include "about/LogoControl.h"

#include "about/ItalicFont.h"
#include "platform/drawing/BmpDecoder.h"
#include "platform/drawing/TextFormat.h"

#include <algorithm>

namespace mero {

namespace {

// Where the texts go on the full-size picture; they move with the stretch.
constexpr double NameLeft = 80;
constexpr double NameTop = 18;
constexpr double MemberLeft = 90;
constexpr double MemberTop = 71;

// Truncates toward zero. For example, a scale of 0.5 applied to 71 gives 35.
int scaled(double scale, double position) {
    return static_cast<int>(scale * position);
}

} // namespace

LogoControl::LogoControl(platform::Window& parent) : Window(&parent) {}

void LogoControl::onPaint(platform::DeviceContext& dc, const platform::Rect&) {
    const platform::Rect client = clientRect();
    const platform::Bitmap fullLogo = platform::loadBitmap(LogoPicture);
    const int logoWidth = fullLogo.width();
    const int logoHeight = fullLogo.height();
    // The scale is always reckoned from the full-size picture, whichever is drawn.
    if (client.height() < logoHeight) {
        const platform::Bitmap shortLogo = platform::loadBitmap(ShortLogoPicture);
        dc.stretchBlt(client.left, client.top, client.width(), client.height(), shortLogo, 0, 0,
                      shortLogo.width(), shortLogo.height(), platform::RasterOp::SrcCopy);
    } else {
        dc.stretchBlt(client.left, client.top, client.width(), client.height(), fullLogo, 0, 0,
                      logoWidth, logoHeight, platform::RasterOp::SrcCopy);
    }
    // Client size divided by the full picture's size. For example, a client 80 by 50 over a
    // picture 160 by 100 gives 0.5 in each direction, so the name goes 40 right and 9 down.
    const double scaleX = static_cast<double>(client.width()) / logoWidth;
    const double scaleY = static_cast<double>(client.height()) / logoHeight;

    const platform::Size association = dc.textExtent("Association of");
    // The box is as wide as the widest of the three parts, which is too narrow for any two parts
    // together. Word breaking therefore puts them on three lines, and the box is three lines high.
    const int nameWidth = std::max(
        {association.cx, dc.textExtent("Shareware").cx, dc.textExtent("Professionals").cx});
    const int lineHeight = association.cy;
    const int nameLeft = client.left + scaled(scaleX, NameLeft);
    const int nameTop = client.top + scaled(scaleY, NameTop);
    platform::Rect nameRect{nameLeft, nameTop, nameLeft + nameWidth, nameTop + 3 * lineHeight};
    dc.drawText("Association of Shareware Professionals", nameRect, platform::DT_WORDBREAK);

    // Selected only after the name is drawn, so only "Member" is italic. It is built from the font
    // then current, so the face and size match the name's.
    const platform::SelectedFont italic(dc, makeItalicFont(dc));
    const platform::Size member = dc.textExtent("Member");
    const int memberLeft = client.left + scaled(scaleX, MemberLeft);
    const int memberTop = client.top + scaled(scaleY, MemberTop);
    // The box just fits the one word at its own extent.
    platform::Rect memberRect{memberLeft, memberTop, memberLeft + member.cx, memberTop + member.cy};
    dc.drawText("Member", memberRect, platform::DT_WORDBREAK);
}

} // namespace mero
