// Static text and icon controls.
#include "platform/windows/StaticControl.h"

#include "platform/drawing/ClassicPainter.h"
#include "platform/drawing/TextFormat.h"
#include "platform/resources/IconDecoder.h"
#include "platform/windows/ControlClasses.h"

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

} // namespace platform
