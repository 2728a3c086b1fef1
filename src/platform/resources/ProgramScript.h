// The program's own resource script, parsed once from the embedded "merovantile.rc", and its
// menus, accelerator tables and dialog templates by name or number. A name that is not there
// is a programming error and fails loudly, naming it.
#pragma once

#include "platform/resources/ResourceScript.h"

#include <string_view>

namespace platform {

const ResourceScript& programScript();

const MenuTemplate& findMenuTemplate(std::string_view name);
const AcceleratorTable& findAccelerators(std::string_view name);
const DialogTemplate& findDialogTemplate(std::string_view name);
const DialogTemplate& findDialogTemplate(int number);

} // namespace platform
