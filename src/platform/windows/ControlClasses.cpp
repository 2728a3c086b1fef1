// Registration of the built-in control classes.
#include "platform/windows/ControlClasses.h"

#include "platform/windows/ListBox.h"
#include "platform/windows/WindowClass.h"

namespace platform {

// Each class is registered only if no class of that name exists yet, so later calls leave existing
// registrations untouched.
void registerControlClasses() {
    // These three get no factory: Dialog::buildControls makes them itself by class name.
    for (const char* name : {"STATIC", "BUTTON", "EDIT"}) {
        if (!findClass(name)) {
            WindowClass controlClass;
            controlClass.name = name;
            // Controls paint their whole rectangle themselves.
            controlClass.background = std::nullopt;
            registerClass(std::move(controlClass));
        }
    }
    if (!findClass("LISTBOX")) {
        WindowClass listClass;
        listClass.name = "LISTBOX";
        listClass.background = std::nullopt;
        // The list box is built blank (id 0, empty rectangle, no style); a dialog then overwrites
        // its class, text, style, place and id from the template line.
        listClass.factory = [](Window& parent) -> std::unique_ptr<Window> {
            return std::make_unique<ListBox>(&parent, 0, Rect{}, 0);
        };
        registerClass(std::move(listClass));
    }
}

} // namespace platform
