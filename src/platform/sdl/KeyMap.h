// Desktop keys and modifier states turned into the layer's virtual keys.
#pragma once

#include "platform/windows/VirtualKeys.h"

#include <SDL.h>

namespace platform::sdl {

// The virtual key of a desktop key, 0 for keys the program never sees. Letters and digits
// map by the symbol they carry in the user's layout, so that Alt+G follows the key cap.
int virtualKeyFromSdl(SDL_Keycode key);

Modifiers modifiersFromSdl(Uint16 keyModifiers);

} // namespace platform::sdl
