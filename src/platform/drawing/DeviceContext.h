// Drawing into a bitmap through an origin and a clip rectangle, with the selected pen, brush,
// font and colours; everything outside the clip or the bitmap is dropped.
#pragma once

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/DrawingTools.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Geometry.h"
#include "platform/drawing/TextFormat.h"
#include "platform/drawing/TextLayout.h"

#include <span>
#include <string>
#include <string_view>

namespace platform {

struct IconImage;

enum class BkMode { Opaque, Transparent };
// Only plain copying of the pen and brush colours is needed; the enum leaves room.
enum class DrawMode { CopyPen };

enum class RasterOp {
    SrcCopy,   // dest = source
    SrcAnd,    // dest = dest AND source
    SrcPaint,  // dest = dest OR source
    SrcInvert, // dest = dest XOR source
};

class DeviceContext {
public:
    // Draws anywhere in the target, at the target's own coordinates.
    explicit DeviceContext(Bitmap& target);
    // Coordinates are shifted by origin, and drawing is kept inside clip (both in the target's
    // pixels): how a child window draws into its top-level window's surface.
    DeviceContext(Bitmap& target, Point origin, Rect clip);

    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    Bitmap& target() { return *target_; }
    const Bitmap& target() const { return *target_; }
    Point origin() const { return origin_; }
    // The clip rectangle in this context's own coordinates.
    Rect clipBox() const;

    // Each returns what was selected before.
    Pen setPen(const Pen& pen);
    Brush setBrush(const Brush& brush);
    Font setFont(const Font& font);
    const Pen& pen() const { return pen_; }
    const Brush& brush() const { return brush_; }
    const Font& font() const { return font_; }

    Color setTextColor(Color color);
    Color setBkColor(Color color);
    BkMode setBkMode(BkMode mode);
    DrawMode setDrawMode(DrawMode mode);
    Color textColor() const { return textColor_; }
    Color bkColor() const { return bkColor_; }
    BkMode bkMode() const { return bkMode_; }

    // Pixels

    void setPixel(int x, int y, Color color);
    // Outside the clip or the target: CLR_INVALID.
    Color getPixel(int x, int y) const;
    static constexpr Color ClrInvalid = 0xFFFFFFFF;

    // Blocks

    // Source coordinates are the source context's own; pixels the source does not have are
    // left alone in the destination.
    void bitBlt(int x, int y, int width, int height, const DeviceContext& source, int sx, int sy,
                RasterOp op);
    void bitBlt(int x, int y, int width, int height, const Bitmap& source, int sx, int sy,
                RasterOp op);
    // Copies the source block scaled to the destination block, nearest pixel.
    void stretchBlt(int x, int y, int width, int height, const DeviceContext& source, int sx,
                    int sy, int sourceWidth, int sourceHeight, RasterOp op = RasterOp::SrcCopy);
    void stretchBlt(int x, int y, int width, int height, const Bitmap& source, int sx, int sy,
                    int sourceWidth, int sourceHeight, RasterOp op = RasterOp::SrcCopy);
    // Draws an icon or cursor with its top-left corner at (x, y): AND mask, then XOR image.
    void drawIcon(int x, int y, const IconImage& icon);

    // Shapes

    void invertRect(const Rect& rect);
    void fillRect(const Rect& rect, const Brush& brush);
    // Outline with the pen, inside with the brush. A pen of width w is centred on the outline
    // (w / 2 pixels outside it), so right - 1 and bottom - 1 are the last pixels of a 1-pixel
    // outline.
    void rectangle(int left, int top, int right, int bottom);
    // Lines from point to point with the pen; the last point itself is not drawn.
    void polyline(std::span<const Point> points);
    void moveTo(int x, int y);
    void lineTo(int x, int y);

    // Text (the cell's top-left corner at x, y)

    Size textExtent(std::string_view text) const;
    TextMetrics textMetrics() const;
    std::string textFace() const;
    void textOut(int x, int y, std::string_view text);
    // Returns the height of the text drawn; with dt::CalcRect draws nothing and sets rect's
    // right and bottom to the text's size.
    int drawText(std::string_view text, Rect& rect, unsigned format);

    // The bounding box, in target pixels, of everything drawn through this context.
    Rect dirtyRect() const { return dirty_; }
    void resetDirtyRect() { dirty_ = Rect{}; }

private:
    // The clipped target rectangle for a rectangle in this context's coordinates.
    Rect toTarget(const Rect& rect) const;
    void markDirty(const Rect& targetRect);
    void fillTargetRect(const Rect& targetRect, Color color);
    void drawPenLine(int x1, int y1, int x2, int y2);
    void blit(int x, int y, int width, int height, const Bitmap& source, int sx, int sy,
              RasterOp op);
    // One laid-out line with its top-left corner at (x, y), kept inside limit (own coordinates).
    void drawTextLine(int x, int y, const TextLine& line, const Rect& limit);

    Bitmap* target_;
    Point origin_;
    Rect clip_; // target pixels, inside the target
    Pen pen_;
    Brush brush_;
    Font font_;
    Color textColor_ = colors::Black;
    Color bkColor_ = colors::White;
    BkMode bkMode_ = BkMode::Opaque;
    DrawMode drawMode_ = DrawMode::CopyPen;
    Point penPosition_;
    Rect dirty_;
};

// Guards that select a pen, brush or font for a scope and put the previous one back.
class SelectedPen {
public:
    SelectedPen(DeviceContext& dc, const Pen& pen) : dc_(dc), previous_(dc.setPen(pen)) {}
    ~SelectedPen() { dc_.setPen(previous_); }
    SelectedPen(const SelectedPen&) = delete;
    SelectedPen& operator=(const SelectedPen&) = delete;

private:
    DeviceContext& dc_;
    Pen previous_;
};

class SelectedBrush {
public:
    SelectedBrush(DeviceContext& dc, const Brush& brush) : dc_(dc), previous_(dc.setBrush(brush)) {}
    ~SelectedBrush() { dc_.setBrush(previous_); }
    SelectedBrush(const SelectedBrush&) = delete;
    SelectedBrush& operator=(const SelectedBrush&) = delete;

private:
    DeviceContext& dc_;
    Brush previous_;
};

class SelectedFont {
public:
    SelectedFont(DeviceContext& dc, const Font& font) : dc_(dc), previous_(dc.setFont(font)) {}
    ~SelectedFont() { dc_.setFont(previous_); }
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

private:
    DeviceContext& dc_;
    Font previous_;
};

} // namespace platform
