// Registering and withdrawing the logo and fish classes.
#include "about/AboutControlClasses.h"

#include "about/FishButton.h"
#include "about/LogoControl.h"
#include "platform/windows/WindowClass.h"

#include <memory>

namespace mero {

namespace {

// Builds the class description for one control type: the factory lambda makes a new Control as a
// child of the given parent each time a window of this class is created, and the class redraws the
// whole control whenever its width or height changes.
template <typename Control>
platform::WindowClass controlClass(const char* name, platform::ClassCursor cursor) {
    platform::WindowClass windowClass;
    windowClass.name = name;
    windowClass.style = platform::CS_HREDRAW | platform::CS_VREDRAW;
    windowClass.cursor = cursor;
    windowClass.background = std::nullopt;
    windowClass.factory = [](platform::Window& parent) -> std::unique_ptr<platform::Window> {
        return std::make_unique<Control>(parent);
    };
    return windowClass;
}

} // namespace

AboutControlClasses::AboutControlClasses() {
    // The logo gets the arrow cursor and the fish a cross, so the fish shows itself as clickable.
    platform::registerClass(controlClass<LogoControl>(LogoClass, platform::ClassCursor::Arrow));
    platform::registerClass(
        controlClass<FishButton>(FishButtonClass, platform::ClassCursor::Cross));
}

AboutControlClasses::~AboutControlClasses() {
    // Withdraws the classes in the reverse order of their registration.
    platform::unregisterClass(FishButtonClass);
    platform::unregisterClass(LogoClass);
}

} // namespace mero
