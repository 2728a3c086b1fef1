// Pixels, blocks and shapes of the device context; text lives in TextDrawing.cpp.
#include "platform/drawing/DeviceContext.h"

#include "platform/drawing/LineDda.h"
#include "platform/resources/IconDecoder.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Keeps only the three colour bytes. Stored colours are masked with it so that ClrInvalid
// (0xFFFFFFFF) can never be a real pixel.
constexpr Color InvertMask = 0x00FFFFFF;

Color combine(Color dest, Color source, RasterOp op) {
    switch (op) {
    case RasterOp::SrcCopy:
        return source;
    case RasterOp::SrcAnd:
        return dest & source;
    case RasterOp::SrcPaint:
        return dest | source;
    case RasterOp::SrcInvert:
        // XOR of two masked colours is already masked; the mask guards against a source pixel with
        // its top byte set.
        return (dest ^ source) & InvertMask;
    }
    return source;
}

} // namespace

DeviceContext::DeviceContext(Bitmap& target)
    : DeviceContext(target, Point{0, 0}, target.bounds()) {}

DeviceContext::DeviceContext(Bitmap& target, Point origin, Rect clip)
    : target_(&target), origin_(origin), font_(Font::system()) {
    // clip_ is never larger than the target, and fillTargetRect and the blits rely on that, since
    // they index rows without further bounds checks.
    intersectRect(clip_, clip, target.bounds());
}

Rect DeviceContext::clipBox() const {
    Rect box = clip_;
    // Converts from target pixels back to this context's coordinates by undoing the origin.
    offsetRect(box, -origin_.x, -origin_.y);
    return box;
}

Pen DeviceContext::setPen(const Pen& pen) {
    // std::exchange stores the new value and returns the old one, which is what the Selected*
    // guards put back.
    return std::exchange(pen_, pen);
}
Brush DeviceContext::setBrush(const Brush& brush) {
    return std::exchange(brush_, brush);
}
Font DeviceContext::setFont(const Font& font) {
    return std::exchange(font_, font);
}
Color DeviceContext::setTextColor(Color color) {
    return std::exchange(textColor_, color);
}
Color DeviceContext::setBkColor(Color color) {
    return std::exchange(bkColor_, color);
}
BkMode DeviceContext::setBkMode(BkMode mode) {
    return std::exchange(bkMode_, mode);
}
DrawMode DeviceContext::setDrawMode(DrawMode mode) {
    return std::exchange(drawMode_, mode);
}

// Every shape is shifted into target pixels and then clipped; an empty result means nothing is
// visible.
Rect DeviceContext::toTarget(const Rect& rect) const {
    Rect shifted = rect;
    offsetRect(shifted, origin_.x, origin_.y);
    Rect visible;
    intersectRect(visible, shifted, clip_);
    return visible;
}

void DeviceContext::markDirty(const Rect& targetRect) {
    dirty_ = unionRect(dirty_, targetRect);
}

// Takes a rectangle already clipped to the target; there is no bounds check of its own.
void DeviceContext::fillTargetRect(const Rect& targetRect, Color color) {
    if (targetRect.isEmpty())
        return;
    for (int y = targetRect.top; y < targetRect.bottom; ++y) {
        auto row = target_->row(y);
        std::fill(row.begin() + targetRect.left, row.begin() + targetRect.right, color);
    }
    markDirty(targetRect);
}

void DeviceContext::setPixel(int x, int y, Color color) {
    const int tx = x + origin_.x;
    const int ty = y + origin_.y;
    if (!clip_.contains({tx, ty}))
        return;
    // The top byte is cleared on write, as fillRect does.
    target_->setPixel(tx, ty, color & InvertMask);
    markDirty({tx, ty, tx + 1, ty + 1});
}

Color DeviceContext::getPixel(int x, int y) const {
    const int tx = x + origin_.x;
    const int ty = y + origin_.y;
    if (!clip_.contains({tx, ty}))
        return ClrInvalid;
    return target_->pixel(tx, ty);
}

void DeviceContext::blit(int x, int y, int width, int height, const Bitmap& source, int sx, int sy,
                         RasterOp op) {
    // Only the pixels that exist on both sides take part.
    Rect wanted{x, y, x + width, y + height};
    // Where the whole source would land in destination coordinates. For example, x 10, sx 4 and a
    // 20-wide source give 6 to 26, so only that part of the requested block can be copied.
    Rect fromSource{x - sx, y - sy, x - sx + source.width(), y - sy + source.height()};
    Rect common;
    if (!intersectRect(common, wanted, fromSource))
        return;
    const Rect dest = toTarget(common);
    if (dest.isEmpty())
        return;
    // Destination target column tx is own column tx - origin.x, which maps to source column tx -
    // origin.x - x + sx; the same holds for rows.
    const int shiftX = sx - x - origin_.x;
    const int shiftY = sy - y - origin_.y;
    const auto count = static_cast<std::size_t>(dest.width());
    for (int ty = dest.top; ty < dest.bottom; ++ty) {
        const auto from =
            source.row(ty + shiftY).subspan(static_cast<std::size_t>(dest.left + shiftX), count);
        const auto to = target_->row(ty).subspan(static_cast<std::size_t>(dest.left), count);
        // A copy, by far the most common, is a copy of whole rows.
        if (op == RasterOp::SrcCopy) {
            std::copy(from.begin(), from.end(), to.begin());
            continue;
        }
        for (std::size_t i = 0; i < count; ++i)
            to[i] = combine(to[i], from[i], op);
    }
    markDirty(dest);
}

void DeviceContext::bitBlt(int x, int y, int width, int height, const Bitmap& source, int sx,
                           int sy, RasterOp op) {
    // When source and destination are one bitmap, the blocks may overlap, and copying row by row
    // could read pixels already overwritten.
    if (&source == target_) {
        // Overlapping blocks of one surface: read everything before writing anything.
        const Bitmap copy = source.clone();
        blit(x, y, width, height, copy, sx, sy, op);
        return;
    }
    blit(x, y, width, height, source, sx, sy, op);
}

void DeviceContext::bitBlt(int x, int y, int width, int height, const DeviceContext& source, int sx,
                           int sy, RasterOp op) {
    // The source's own coordinates become its target's pixels by adding its origin.
    bitBlt(x, y, width, height, source.target(), sx + source.origin_.x, sy + source.origin_.y, op);
}

void DeviceContext::stretchBlt(int x, int y, int width, int height, const Bitmap& source, int sx,
                               int sy, int sourceWidth, int sourceHeight, RasterOp op) {
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return;
    // Only a blit within one bitmap pays for the clone; otherwise `copy` stays empty and unused.
    const Bitmap copy = &source == target_ ? source.clone() : Bitmap{};
    const Bitmap& from = &source == target_ ? copy : source;
    const Rect dest = toTarget({x, y, x + width, y + height});
    for (int ty = dest.top; ty < dest.bottom; ++ty) {
        const long long j = ty - origin_.y - y;
        // The source pixel under the centre of each destination pixel.
        const int fromY = sy + static_cast<int>((2 * j + 1) * sourceHeight / (2LL * height));
        // Source pixels outside the bitmap leave the destination pixel untouched.
        if (fromY < 0 || fromY >= from.height())
            continue;
        auto destRow = target_->row(ty);
        auto sourceRow = from.row(fromY);
        for (int tx = dest.left; tx < dest.right; ++tx) {
            const long long i = tx - origin_.x - x;
            const int fromX = sx + static_cast<int>((2 * i + 1) * sourceWidth / (2LL * width));
            if (fromX < 0 || fromX >= from.width())
                continue;
            auto& pixel = destRow[static_cast<std::size_t>(tx)];
            pixel = combine(pixel, sourceRow[static_cast<std::size_t>(fromX)], op);
        }
    }
    markDirty(dest);
}

void DeviceContext::stretchBlt(int x, int y, int width, int height, const DeviceContext& source,
                               int sx, int sy, int sourceWidth, int sourceHeight, RasterOp op) {
    stretchBlt(x, y, width, height, source.target(), sx + source.origin_.x, sy + source.origin_.y,
               sourceWidth, sourceHeight, op);
}

void DeviceContext::drawIcon(int x, int y, const IconImage& icon) {
    // The AND mask first keeps or clears each destination pixel, then the XOR image paints over
    // it. Each uses its own bitmap's size.
    bitBlt(x, y, icon.mask.width(), icon.mask.height(), icon.mask, 0, 0, RasterOp::SrcAnd);
    bitBlt(x, y, icon.image.width(), icon.image.height(), icon.image, 0, 0, RasterOp::SrcInvert);
}

void DeviceContext::invertRect(const Rect& rect) {
    const Rect dest = toTarget(rect);
    if (dest.isEmpty())
        return;
    for (int ty = dest.top; ty < dest.bottom; ++ty) {
        auto row = target_->row(ty);
        for (int tx = dest.left; tx < dest.right; ++tx)
            row[static_cast<std::size_t>(tx)] ^= InvertMask;
    }
    markDirty(dest);
}

void DeviceContext::fillRect(const Rect& rect, const Brush& brush) {
    if (brush.style == BrushStyle::Null)
        return;
    // A null brush draws nothing; any other brush fills in its colour alone.
    fillTargetRect(toTarget(rect), brush.color & InvertMask);
}

void DeviceContext::rectangle(int left, int top, int right, int bottom) {
    // Corners given in either order are normalised first.
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    // The outline runs through the last pixels inside (right - 1, bottom - 1); the brush fills
    // what lies within it, which without a pen leaves the last row and column undrawn.
    fillRect({left, top, right - 1, bottom - 1}, brush_);
    // A normalised zero-wide or zero-tall rectangle gets no outline.
    if (pen_.style == PenStyle::Null || right - left < 1 || bottom - top < 1)
        return;
    const int width = std::max(pen_.width, 1);
    // Puts width / 2 pixels outside the outline line. With width 3, left 10 and right 20, the
    // bands cover columns 9 to 11 and 18 to 20, centred on 10 and 19; with width 1 they are
    // exactly left and right - 1.
    const int before = width / 2;
    const Color color = pen_.color & InvertMask;
    const int outerLeft = left - before;
    const int outerTop = top - before;
    const int outerRight = right - 1 - before + width;
    const int outerBottom = bottom - 1 - before + width;
    fillTargetRect(toTarget({outerLeft, outerTop, outerRight, outerTop + width}), color);
    fillTargetRect(toTarget({outerLeft, outerBottom - width, outerRight, outerBottom}), color);
    fillTargetRect(toTarget({outerLeft, outerTop, outerLeft + width, outerBottom}), color);
    fillTargetRect(toTarget({outerRight - width, outerTop, outerRight, outerBottom}), color);
}

void DeviceContext::drawPenLine(int x1, int y1, int x2, int y2) {
    if (pen_.style == PenStyle::Null)
        return;
    const int width = std::max(pen_.width, 1);
    const int before = width / 2;
    const Color color = pen_.color & InvertMask;
    // Stamps a width-by-width square at each point lineDda yields, offset the same way as
    // rectangle's outline.
    lineDda(x1, y1, x2, y2, [&](int x, int y) {
        fillTargetRect(toTarget({x - before, y - before, x - before + width, y - before + width}),
                       color);
    });
}

// Draws consecutive pairs of points, so fewer than two points draw nothing.
void DeviceContext::polyline(std::span<const Point> points) {
    for (std::size_t i = 1; i < points.size(); ++i)
        drawPenLine(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

void DeviceContext::moveTo(int x, int y) {
    penPosition_ = {x, y};
}

void DeviceContext::lineTo(int x, int y) {
    drawPenLine(penPosition_.x, penPosition_.y, x, y);
    // The pen position moves to the end point, so the next lineTo continues from there.
    penPosition_ = {x, y};
}

} // namespace platform
