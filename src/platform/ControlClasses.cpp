// Registration of the built-in control classes.
#include "platform/ControlClasses.h"

#include "platform/WindowClass.h"

namespace platform {

void registerControlClasses() {
    for (const char* name : {"STATIC", "BUTTON", "EDIT"}) {
        if (!findClass(name)) {
            WindowClass controlClass;
            controlClass.name = name;
            // Controls paint their whole rectangle themselves.
            controlClass.background = std::nullopt;
            registerClass(std::move(controlClass));
        }
    }
}

} // namespace platform
