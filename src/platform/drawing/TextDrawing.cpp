// Text output of the device context: glyph cells in the text colour on an optional background.
#include "platform/drawing/DeviceContext.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

constexpr int Unlimited = std::numeric_limits<int>::max() / 4;
constexpr Rect NoLimit{-Unlimited, -Unlimited, Unlimited, Unlimited};

} // namespace

Size DeviceContext::textExtent(std::string_view text) const {
    return {measureText(font_, decodeUtf8(text)), font_.metrics().tmHeight};
}

TextMetrics DeviceContext::textMetrics() const {
    return font_.metrics();
}

std::string DeviceContext::textFace() const {
    return font_.faceName();
}

void DeviceContext::drawTextLine(int x, int y, const TextLine& line, const Rect& limit) {
    const TextMetrics metrics = font_.metrics();
    const Rect cell{x, y, x + line.width, y + metrics.tmHeight};
    Rect visible;
    if (!intersectRect(visible, cell, limit))
        return;
    const Rect targetVisible = toTarget(visible);
    if (targetVisible.isEmpty())
        return;
    if (bkMode_ == BkMode::Opaque)
        fillTargetRect(targetVisible, bkColor_ & 0x00FFFFFF);
    const Color ink = textColor_ & 0x00FFFFFF;
    auto plot = [&](int px, int py) {
        const int tx = px + origin_.x;
        const int ty = py + origin_.y;
        if (targetVisible.contains({tx, ty}))
            target_->setPixel(tx, ty, ink);
    };
    const int span = font_.overhang();
    const int underlineRow = std::min(metrics.tmAscent + 1, metrics.tmHeight - 1);
    for (const auto& c : line.chars) {
        const int advance = font_.advance(c.code);
        const int left = x + c.x;
        const Font::Cell cell = font_.cell(c.code);
        for (int row = 0; row < metrics.tmHeight; ++row) {
            for (int column = 0; column < advance + span; ++column) {
                if (cell.inked(column, row))
                    plot(left + column, y + row);
            }
        }
        if (c.underlined) {
            // Under the letter, not its spacing column, so neighbours stay apart.
            for (int column = 0; column < std::max(advance - 1, 1); ++column)
                plot(left + column, y + underlineRow);
        }
    }
    markDirty(targetVisible);
}

void DeviceContext::textOut(int x, int y, std::string_view text) {
    drawTextLine(x, y, layoutText(font_, text, dt::SingleLine | dt::NoPrefix, 0).front(), NoLimit);
}

int DeviceContext::drawText(std::string_view text, Rect& rect, unsigned format) {
    const auto lines = layoutText(font_, text, format, rect.width());
    const int lineHeight = font_.metrics().tmHeight;
    const int totalHeight = lineHeight * static_cast<int>(lines.size());
    if ((format & dt::CalcRect) != 0) {
        int widest = 0;
        for (const auto& line : lines)
            widest = std::max(widest, line.width);
        rect.right = rect.left + widest;
        rect.bottom = rect.top + totalHeight;
        return totalHeight;
    }
    int top = rect.top;
    if ((format & dt::SingleLine) != 0) {
        if ((format & dt::VCenter) != 0)
            top = rect.top + (rect.height() - lineHeight) / 2;
        else if ((format & dt::Bottom) != 0)
            top = rect.bottom - lineHeight;
    }
    const Rect limit = (format & dt::NoClip) != 0 ? NoLimit : rect;
    for (const auto& line : lines) {
        int left = rect.left;
        if ((format & dt::Center) != 0)
            left = rect.left + (rect.width() - line.width) / 2;
        else if ((format & dt::Right) != 0)
            left = rect.right - line.width;
        drawTextLine(left, top, line, limit);
        top += lineHeight;
    }
    return top - rect.top;
}

} // namespace platform
