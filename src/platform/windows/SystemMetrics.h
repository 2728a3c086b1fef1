// Screen and frame metrics, and the system colours, as the program asks for them. The values
// are those of the Windows 3.0 look at 640 x 480, the same in every backend, so that the
// layout is identical everywhere.
#pragma once

#include "platform/drawing/Color.h"

namespace platform {

enum class SystemMetric {
    CxScreen,     // screen width
    CyScreen,     // screen height
    CxFullScreen, // client width of a maximised window
    CyFullScreen, // client height of a maximised window: screen height less a caption
    CxFrame,      // sizing frame
    CyFrame,
    CxBorder, // thin border
    CyBorder,
    CxDlgFrame, // modal dialog frame
    CyDlgFrame,
    CyCaption,
    CySize, // caption buttons; the program reckons the caption with this one
    CyMenu, // one line of menu bar
};

inline constexpr int FrameThickness = 4;
inline constexpr int BorderThickness = 1;
inline constexpr int DialogFrameThickness = 4;
inline constexpr int CaptionHeight = 20;
inline constexpr int MenuBarHeight = 20;

// Screen sizes come from the backend of the running application (640 x 480 without one).
int getSystemMetrics(SystemMetric metric);

enum class SysColor {
    Window,
    WindowText,
    ButtonFace,
    ButtonShadow,
    ButtonHighlight,
    Menu,
    MenuText
};
Color sysColor(SysColor which);

} // namespace platform
