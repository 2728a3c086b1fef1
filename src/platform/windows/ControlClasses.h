// The window classes of the layer's own controls ("STATIC", "BUTTON", "EDIT", "LISTBOX"),
// registered the first time a control is made.
#pragma once

namespace platform {

void registerControlClasses();

} // namespace platform
