// Static text and icon controls.
#include "platform/windows/StaticControl.h"

#include "platform/drawing/ClassicPainter.h"
#include "platform/drawing/TextFormat.h"
#include "platform/resources/IconDecoder.h"
#include "platform/windows/ControlClasses.h"

#include <algorithm>

namespace platform {

unsigned staticTextFormat(StyleBits style, int height, int lineHeight) {
    const StyleBits kind = style & SS_KIND_MASK;
    unsigned format = dt::WordBreak | dt::ExpandTabs;
    if (kind == SS_CENTER) {
        format |= dt::Center;
    } else if (kind == SS_RIGHT) {
        format |= dt::Right;
    } else if (kind == SS_LEFTNOWORDWRAP || kind == SS_SIMPLE) {
        format = dt::Left | dt::SingleLine | dt::ExpandTabs;
    }
    // A control one line high shows its one line even when our font makes the text a few
    // pixels wider than the template allowed: wrapping would push the rest out of sight.
    if (height < 2 * lineHeight) {
        format = (format & ~dt::WordBreak) | dt::SingleLine;
    }
    if (style & SS_NOPREFIX) {
        format |= dt::NoPrefix;
    }
    return format;
}

StaticControl::StaticControl(Window* parent, int id, std::string text, const Rect& place,
                             StyleBits style)
    : Window(parent, WindowAttributes{"STATIC", std::move(text), style | WS_CHILD, place.left,
                                      place.top, place.width(), place.height(), id}) {
    registerControlClasses();
}

void StaticControl::onPaint(DeviceContext& dc, const Rect&) {
    const Rect area = clientRect();
    dc.setTextColor(classic::DialogText);
    dc.setBkColor(classic::DialogFace);
    std::optional<Brush> background;
    if (parent()) {
        background = parent()->onCtlColorStatic(dc, *this);
    }
    dc.fillRect(area, background.value_or(solidBrush(classic::DialogFace)));
    paintedInSystemFont_ = dc.font() == Font::system();

    const StyleBits kind = style() & SS_KIND_MASK;
    if (kind == SS_ICON) {
        if (!text().empty()) {
            dc.drawIcon(0, 0, loadIcon(text()));
        }
        return;
    }
    const unsigned format = staticTextFormat(style(), area.height(), dc.textMetrics().tmHeight);
    if (!isEnabled()) {
        dc.setTextColor(classic::GrayText);
    }
    BkMode oldMode = dc.setBkMode(BkMode::Transparent);
    Rect textArea = area;
    dc.drawText(text(), textArea, format);
    dc.setBkMode(oldMode);
}

std::optional<Rect> StaticControl::textChangeArea(std::string_view before,
                                                  std::string_view after) const {
    if (!paintedInSystemFont_ || (style() & SS_KIND_MASK) == SS_ICON) {
        return std::nullopt;
    }
    const Font& font = Font::system();
    const Rect area = clientRect();
    const unsigned format = staticTextFormat(style(), area.height(), font.metrics().tmHeight);
    if ((format & dt::SingleLine) == 0 || (format & (dt::Center | dt::Right)) != 0) {
        return std::nullopt;
    }
    // Printable ASCII is one character a byte, with no tab, prefix or right-to-left run to
    // move what comes after it.
    const bool prefixes = (format & dt::NoPrefix) == 0;
    const auto plain = [prefixes](std::string_view text) {
        return std::all_of(text.begin(), text.end(), [prefixes](char c) {
            return c >= 0x20 && c < 0x7F && !(prefixes && c == '&');
        });
    };
    if (!plain(before) || !plain(after)) {
        return std::nullopt;
    }
    const auto shared = static_cast<std::size_t>(
        std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first -
        before.begin());
    // A character's ink lies between its own left edge and the end of its advance and the
    // font's overhang: nothing of the characters that differ reaches left of the first of
    // them or right of the longer text, and what the shared ones put right of that first one
    // is drawn again with the rest.
    const auto widthOf = [&font](std::string_view text) {
        int width = 0;
        for (const char c : text) {
            width += font.advance(static_cast<unsigned char>(c));
        }
        return width;
    };
    const int left = area.left + widthOf(before.substr(0, shared));
    const int right = std::min(area.right, area.left + std::max(widthOf(before), widthOf(after)) +
                                               font.overhang());
    if (left >= right) {
        return Rect{};
    }
    return Rect{left, area.top, right, area.bottom};
}

} // namespace platform
