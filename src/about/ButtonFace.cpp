// Drawing the fish button's raised and pressed faces.
#include "about/ButtonFace.h"

#include "about/SmallScreen.h"
#include "platform/drawing/BmpDecoder.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/DrawingTools.h"

#include <array>
#include <span>

namespace mero {

namespace {

using platform::Point;

constexpr platform::Color Highlight = platform::rgb(255, 255, 255);
constexpr platform::Color Shadow = platform::rgb(128, 128, 128);
constexpr platform::Color Corner = platform::rgb(192, 192, 192);
// The inner highlight line is left out on a button this narrow or narrower.
constexpr int NarrowWidth = 24;
// The source row the picture is copied from on a small screen, so its top three rows are not
// drawn.
constexpr int SmallScreenPictureRow = 3;

// A solid pen of that colour is selected for this one polyline only and is held no longer than
// this call.
void drawPolyline(platform::DeviceContext& dc, platform::Color color,
                  std::span<const Point> points) {
    platform::SelectedPen pen(dc, platform::solidPen(color));
    dc.polyline(points);
}

} // namespace

void drawButtonFace(platform::DeviceContext& dc, const platform::Rect& client,
                    std::string_view bitmapName, FaceState state) {
    const int left = client.left;
    const int top = client.top;
    const int right = client.right;
    const int bottom = client.bottom;

    // The picture goes down first so that the frame and bevel lines lie over its edges.
    const platform::Bitmap picture = platform::loadBitmap(bitmapName);
    dc.bitBlt(left, top, picture.width(), picture.height(), picture, 0,
              isSmallScreen() ? SmallScreenPictureRow : 0, platform::RasterOp::SrcCopy);

    {
        platform::SelectedPen frame(dc, platform::solidPen(platform::colors::Black));
        // The hollow brush stops the rectangle from filling over the picture; the block ends both
        // selections before the bevel pens are chosen.
        platform::SelectedBrush hollow(dc, platform::nullBrush());
        dc.rectangle(left, top, right, bottom);
    }

    // Each line is one pixel wide, the outer one inset by 1 and the inner by 2. For client
    // 0,0,32,32 the outer highlight runs from (30,1) to (1,1) to (1,31).
    const std::array<Point, 3> outerHighlight{
        {{right - 2, top + 1}, {left + 1, top + 1}, {left + 1, bottom - 1}}};
    const std::array<Point, 3> innerHighlight{
        {{right - 3, top + 2}, {left + 2, top + 2}, {left + 2, bottom - 2}}};
    const std::array<Point, 3> outerShadow{
        {{right - 2, top + 2}, {right - 2, bottom - 2}, {left + 1, bottom - 2}}};
    const std::array<Point, 3> innerShadow{
        {{right - 3, top + 3}, {right - 3, bottom - 3}, {left + 2, bottom - 3}}};

    if (state == FaceState::Raised) {
        drawPolyline(dc, Highlight, outerHighlight);
        // For a width of 24, 24 > 24 is false, so only the outer highlight is drawn.
        if (right - left > NarrowWidth) {
            drawPolyline(dc, Highlight, innerHighlight);
        }
        drawPolyline(dc, Shadow, outerShadow);
        drawPolyline(dc, Shadow, innerShadow);
    } else {
        // Pressed: the highlight paths are drawn in grey and no shadow is drawn, so the face looks
        // sunk. The two light pixels sit near the ends of the inner grey line.
        drawPolyline(dc, Shadow, outerHighlight);
        drawPolyline(dc, Shadow, innerHighlight);
        dc.setPixel(right - 2, top + 2, Corner);
        dc.setPixel(left + 2, bottom - 2, Corner);
    }
}

} // namespace mero
