// The fish button's painting and clicking.
#include "about/FishButton.h"

#include "about/ButtonFace.h"
#include "about/SmallScreen.h"
#include "platform/Application.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/WindowDC.h"

namespace mero {

FishButton::FishButton(platform::Window& parent) : Window(&parent) {}

void FishButton::onPaint(platform::DeviceContext& dc, const platform::Rect&) {
    drawButtonFace(dc, clientRect(), FishPicture, FaceState::Raised);
}

void FishButton::onLeftButtonDown(platform::Point) {
    setCapture();
    platform::WindowDC dc(*this);
    // On a small screen the pressed face keeps the raised picture: only the bevel shows it.
    drawButtonFace(dc, clientRect(), isSmallScreen() ? FishPicture : PressedFishPicture,
                   FaceState::Pressed);
}

void FishButton::onLeftButtonUp(platform::Point) {
    releaseCapture();
    {
        platform::WindowDC dc(*this);
        drawButtonFace(dc, clientRect(), FishPicture, FaceState::Raised);
    }
    fishPressed = true;
    if (parent()) {
        platform::Application::current().sendMessage(
            *parent(), platform::WM_COMMAND,
            static_cast<std::uintptr_t>(platform::makeLParam(platform::IDOK, 0)),
            static_cast<std::intptr_t>(handle()));
    }
}

} // namespace mero
