// Message boxes on the dialog machinery: the layout sized to the text, the icon, the answer.
#include "platform/windows/MessageBox.h"

#include "platform/EventLog.h"
#include "platform/drawing/TextFormat.h"
#include "platform/windows/SystemMetrics.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int TextId = 0xFFFF; // the text is a static without a meaningful id

std::string_view iconName(classic::MessageIcon icon) {
    switch (icon) {
    case classic::MessageIcon::Exclamation:
        return "exclamation";
    case classic::MessageIcon::Stop:
        return "stop";
    case classic::MessageIcon::None:
        break;
    }
    // The name ends the `messagebox` log line.
    return "none";
}

} // namespace

classic::MessageIcon messageBoxIcon(MessageBoxFlags flags) {
    // Only the icon bits are compared; any other icon value means none.
    switch (flags & MB_ICON_MASK) {
    case MB_ICONEXCLAMATION:
        return classic::MessageIcon::Exclamation;
    case MB_ICONSTOP:
        return classic::MessageIcon::Stop;
    default:
        return classic::MessageIcon::None;
    }
}

DialogLayout messageBoxLayout(const std::string& text, const std::string& caption,
                              MessageBoxFlags flags) {
    const DialogBaseUnits units = systemDialogBaseUnits();
    const int margin = units.x * 2;
    const bool hasIcon = messageBoxIcon(flags) != classic::MessageIcon::None;
    // Only MB_OKCANCEL gives a Cancel button; any other button value shows OK alone.
    const bool hasCancel = (flags & MB_BUTTON_MASK) == MB_OKCANCEL;

    // The text wraps at five eighths of the screen's width, as the era's boxes did.
    const int wrapWidth = getSystemMetrics(SystemMetric::CxScreen) * 5 / 8;
    // A 1x1 bitmap is enough for a context that only measures.
    Bitmap scratch(1, 1);
    DeviceContext measure(scratch);
    Rect textSize{0, 0, wrapWidth, 0};
    // CalcRect makes drawText write the text's size into textSize instead of drawing, breaking
    // lines at wrapWidth.
    measure.drawText(text, textSize, dt::CalcRect | dt::WordBreak | dt::ExpandTabs | dt::NoPrefix);
    const int textWidth = std::max(textSize.width(), 0);
    // Empty text still gets one line's height.
    const int textHeight = std::max(textSize.height(), units.y);

    // Both buttons share one width: at least 10 base units x, and wide enough for "Cancel" with a
    // unit either side; e.g. units.x 8 gives at least mulDiv(40, 8, 4) = 80.
    const int buttonWidth =
        std::max(mulDiv(40, units.x, 4), measure.textExtent("Cancel").cx + 2 * units.x);
    const int buttonHeight = mulDiv(14, units.y, 8);
    const int buttonGap = units.x * 2;
    const int buttonCount = hasCancel ? 2 : 1;
    const int buttonsWidth = buttonCount * buttonWidth + (buttonCount - 1) * buttonGap;

    const int iconRoom = hasIcon ? classic::IconSize + margin : 0;
    const int bodyHeight = std::max(textHeight, hasIcon ? classic::IconSize : 0);
    // E.g. margin 16, no icon, text 200, one button 80: max(200, 80) + 32 = 232.
    const int clientWidth = std::max(iconRoom + textWidth, buttonsWidth) + 2 * margin;
    const int buttonTop = margin + bodyHeight + margin;
    // The margin under the buttons is three quarters of the others.
    const int clientHeight = buttonTop + buttonHeight + margin * 3 / 4;

    DialogLayout layout;
    layout.name = "messagebox";
    layout.caption = caption;
    layout.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    layout.client = Rect{0, 0, clientWidth, clientHeight};
    layout.placement = DialogPlacement::ScreenCentre;

    // A short text stands level with the middle of the icon.
    const int textTop = margin + (bodyHeight - textHeight) / 2;
    layout.controls.push_back(DialogControlLayout{
        "STATIC", text, TextId,
        Rect{margin + iconRoom, textTop, margin + iconRoom + textWidth, textTop + textHeight},
        WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX});
    // The buttons are centred across the client width.
    int x = (clientWidth - buttonsWidth) / 2;
    layout.controls.push_back(DialogControlLayout{
        "BUTTON", "OK", IDOK, Rect{x, buttonTop, x + buttonWidth, buttonTop + buttonHeight},
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON});
    if (hasCancel) {
        x += buttonWidth + buttonGap;
        layout.controls.push_back(
            DialogControlLayout{"BUTTON", "Cancel", IDCANCEL,
                                Rect{x, buttonTop, x + buttonWidth, buttonTop + buttonHeight},
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON});
    }
    return layout;
}

MessageBoxDialog::MessageBoxDialog(Window* owner, const std::string& text,
                                   const std::string& caption, MessageBoxFlags flags)
    : Dialog(owner, messageBoxLayout(text, caption, flags)), text_(text), flags_(flags) {}

void MessageBoxDialog::onPaint(DeviceContext& dc, const Rect& update) {
    // The base painting comes first; the icon then goes at (margin, margin), the corner the layout
    // leaves free for it.
    Window::onPaint(dc, update);
    const int margin = systemDialogBaseUnits().x * 2;
    classic::drawMessageIcon(dc, margin, margin, messageBoxIcon(flags_));
}

void MessageBoxDialog::onCommand(int id, int, Window*) {
    // An IDCANCEL in a box without a Cancel button ends it with IDOK, so the answer is a button
    // the box shows; other ids are ignored.
    if (id == IDCANCEL && !hasControl(IDCANCEL)) {
        endDialog(IDOK);
    } else if (id == IDOK || id == IDCANCEL) {
        endDialog(id);
    }
}

void MessageBoxDialog::logOpening() {
    logEvent("messagebox " + quoted(layout().caption) + " " + quoted(text_) + " " +
             std::string(iconName(messageBoxIcon(flags_))));
}

int messageBox(Window* owner, const std::string& text, const std::string& caption,
               MessageBoxFlags flags) {
    MessageBoxDialog box(owner, text, caption, flags);
    return box.exec();
}

} // namespace platform
