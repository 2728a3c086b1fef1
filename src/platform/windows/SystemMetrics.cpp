// Metrics of the Windows 3.0 look; the screen size comes from the backend.
#include "platform/windows/SystemMetrics.h"

#include "platform/Application.h"

namespace platform {

namespace {

Size screenSize() {
    // Without a running application, the classic 640 x 480 screen is assumed.
    if (Application* app = Application::currentOrNull()) {
        return app->backend().screenSize();
    }
    return {640, 480};
}

} // namespace

int getSystemMetrics(SystemMetric metric) {
    switch (metric) {
    case SystemMetric::CxScreen:
    case SystemMetric::CxFullScreen:
        // The full-screen width is the screen width; no frame is taken off.
        return screenSize().cx;
    case SystemMetric::CyScreen:
        return screenSize().cy;
    case SystemMetric::CyFullScreen:
        // For example, 480 less the 20-pixel caption gives 460.
        return screenSize().cy - CaptionHeight;
    case SystemMetric::CxFrame:
    case SystemMetric::CyFrame:
        return FrameThickness;
    case SystemMetric::CxBorder:
    case SystemMetric::CyBorder:
        return BorderThickness;
    case SystemMetric::CxDlgFrame:
    case SystemMetric::CyDlgFrame:
        return DialogFrameThickness;
    case SystemMetric::CyCaption:
    case SystemMetric::CySize:
        return CaptionHeight;
    case SystemMetric::CyMenu:
        return MenuBarHeight;
    }
    // This is reached only by a value outside the listed enumerators.
    return 0;
}

Color sysColor(SysColor which) {
    switch (which) {
    case SysColor::Window:
    case SysColor::ButtonHighlight:
    case SysColor::Menu:
        return colors::White;
    case SysColor::WindowText:
    case SysColor::MenuText:
        return colors::Black;
    case SysColor::ButtonFace:
        return colors::LightGray;
    case SysColor::ButtonShadow:
        return colors::DarkGray;
    }
    // A value outside the listed colours falls back to white.
    return colors::White;
}

} // namespace platform
