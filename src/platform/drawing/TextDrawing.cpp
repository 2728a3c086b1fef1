// Text output of the device context: glyph cells in the text colour on an optional background.
#include "platform/drawing/DeviceContext.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

// A quarter of int's range, leaving room to add offsets to these edges without overflow.
constexpr int Unlimited = std::numeric_limits<int>::max() / 4;
constexpr Rect NoLimit{-Unlimited, -Unlimited, Unlimited, Unlimited};

} // namespace

// The width sums advances plus overhang over the whole decoded text as one run, a line break
// counting as an ordinary character; the height is one line.
Size DeviceContext::textExtent(std::string_view text) const {
    return {measureText(font_, decodeUtf8(text)), font_.metrics().tmHeight};
}

TextMetrics DeviceContext::textMetrics() const {
    return font_.metrics();
}

std::string DeviceContext::textFace() const {
    return font_.faceName();
}

// Clips the line's cell to limit in logical coordinates, then works in target coordinates,
// returning before any pixel is touched when nothing shows.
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
    // Only the rows that show are walked, and each is found once for all its stretches.
    const int firstRow = std::max(0, targetVisible.top - origin_.y - y);
    const int endRow = std::min(metrics.tmHeight, targetVisible.bottom - origin_.y - y);
    // One row below the ascent, held inside the cell: an ascent of 12 in a 13-pixel cell gives row
    // 12, not 13.
    const int underlineRow = std::min(metrics.tmAscent + 1, metrics.tmHeight - 1);
    const int overhang = font_.overhang();
    for (const auto& c : line.chars) {
        const int left = x + c.x + origin_.x;
        // A character's ink (its underline too) lies within its advance and the overhang.
        if (left >= targetVisible.right ||
            left + font_.advance(c.code) + overhang <= targetVisible.left) {
            continue;
        }
        // Clamps columns to the visible rectangle; rows need no check here, since firstRow and
        // endRow already bound them.
        auto fillColumns = [&](Color* pixels, int from, int to) {
            const int begin = std::max(left + from, targetVisible.left);
            const int end = std::min(left + to, targetVisible.right);
            if (begin < end)
                std::fill(pixels + begin, pixels + end, ink);
        };
        const Font::Cell cell = font_.cell(c.code);
        for (int row = firstRow; row < endRow; ++row) {
            Color* pixels = target_->row(y + row + origin_.y).data();
            cell.forEachInkRun(row, [&](int from, int to) { fillColumns(pixels, from, to); });
        }
        if (c.underlined && underlineRow >= firstRow && underlineRow < endRow) {
            // Under the letter, not its spacing column, so neighbours stay apart.
            fillColumns(target_->row(y + underlineRow + origin_.y).data(), 0,
                        std::max(font_.advance(c.code) - 1, 1));
        }
    }
    // Marks the whole visible cell, background included.
    markDirty(targetVisible);
}

void DeviceContext::textOut(int x, int y, std::string_view text) {
    // A SingleLine layout always yields exactly one line, so front() exists even for empty text;
    // NoLimit leaves it unclipped.
    drawTextLine(x, y, layoutText(font_, text, dt::SingleLine | dt::NoPrefix, 0).front(), NoLimit);
}

int DeviceContext::drawText(std::string_view text, Rect& rect, unsigned format) {
    // Kept from one text to the next for their room (nothing drawn here draws text itself).
    thread_local std::vector<TextLine> lines;
    layoutText(font_, text, format, rect.width(), lines);
    const int lineHeight = font_.metrics().tmHeight;
    const int totalHeight = lineHeight * static_cast<int>(lines.size());
    // CalcRect only measures: rect takes the widest line's width and all lines' height, and
    // nothing is drawn.
    if ((format & dt::CalcRect) != 0) {
        int widest = 0;
        for (const auto& line : lines)
            widest = std::max(widest, line.width);
        rect.right = rect.left + widest;
        rect.bottom = rect.top + totalHeight;
        return totalHeight;
    }
    int top = rect.top;
    // Vertical alignment applies only to a single line.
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
