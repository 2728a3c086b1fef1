// The system menu of a window: the default items (Restore, Move, Size, Minimize, Maximize,
// Close) which the window's default processing carries out, plus what the program appends.
#pragma once

#include "platform/Menu.h"

namespace platform {

class Window;

// GetSystemMenu: with revert false, the window's own copy to change (made from the default
// the first time); with revert true, the copy goes back to the default and nullptr comes back.
Menu* systemMenu(Window& window, bool revert);
// The menu the window shows for Alt+Space (the default when the program never asked).
const Menu& shownSystemMenu(Window& window);
// Forgets the window's copy (when it is destroyed).
void forgetSystemMenu(Window& window);

} // namespace platform
