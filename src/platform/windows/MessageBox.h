// Message boxes: a caption, a word-wrapped text, an optional exclamation or stop icon and OK
// (or OK and Cancel) buttons, sized to the text and centred on the screen, run modally.
#pragma once

#include "platform/drawing/ClassicPainter.h"
#include "platform/windows/Dialog.h"

#include <string>

namespace platform {

using MessageBoxFlags = unsigned;
inline constexpr MessageBoxFlags MB_OK = 0x0000;
inline constexpr MessageBoxFlags MB_OKCANCEL = 0x0001;
inline constexpr MessageBoxFlags MB_ICONSTOP = 0x0010;
inline constexpr MessageBoxFlags MB_ICONHAND = MB_ICONSTOP;
inline constexpr MessageBoxFlags MB_ICONEXCLAMATION = 0x0030;
inline constexpr MessageBoxFlags MB_BUTTON_MASK = 0x000F;
inline constexpr MessageBoxFlags MB_ICON_MASK = 0x00F0;

// Returns IDOK or IDCANCEL. Escape answers IDCANCEL, or IDOK when there is no Cancel button.
// Logs `messagebox "CAPTION" "TEXT" ICON` as it opens.
int messageBox(Window* owner, const std::string& text, const std::string& caption,
               MessageBoxFlags flags);

// The message box's own layout, for those who draw or test it.
DialogLayout messageBoxLayout(const std::string& text, const std::string& caption,
                              MessageBoxFlags flags);
classic::MessageIcon messageBoxIcon(MessageBoxFlags flags);

class MessageBoxDialog : public Dialog {
public:
    MessageBoxDialog(Window* owner, const std::string& text, const std::string& caption,
                     MessageBoxFlags flags);

    void onPaint(DeviceContext& dc, const Rect& update) override;
    void onCommand(int id, int notification, Window* control) override;

protected:
    void logOpening() override;

private:
    std::string text_;
    MessageBoxFlags flags_;
};

} // namespace platform
