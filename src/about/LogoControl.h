// The membership logo of the about box (window class "ASPLogo"): its picture stretched over
// the control, with the association's name and "Member" written on it at scaled places.
#pragma once

#include "platform/windows/Window.h"

namespace mero {

inline constexpr const char* LogoClass = "ASPLogo";
inline constexpr const char* LogoPicture = "ASPLOGO";
// The same logo drawn for a lower screen, used when the control is shorter than LogoPicture.
inline constexpr const char* ShortLogoPicture = "ASPLOGOEGA";

class LogoControl : public platform::Window {
public:
    explicit LogoControl(platform::Window& parent);

    void onPaint(platform::DeviceContext& dc, const platform::Rect& update) override;
};

} // namespace mero
