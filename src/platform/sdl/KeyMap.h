// Desktop keys and modifier states turned into the layer's virtual keys.
#pragma once

#include "platform/windows/VirtualKeys.h"

#include <SDL.h>
#include <string_view>

namespace platform::sdl {

// The virtual key of a desktop key, 0 for keys the program never sees. Letters and digits
// map by the symbol they carry in the user's layout, so that Alt+G follows the key cap.
int virtualKeyFromSdl(SDL_Keycode key);

Modifiers modifiersFromSdl(Uint16 keyModifiers);

// Whether text the desktop reports with these modifiers held is typing. With Control or Alt
// a key is a command (a menu's mnemonic, whose text is the plain letter or digit), but AltGr
// types: the desktop reports it as the right Alt, or as Control and Alt together, and its
// text is a character of the key's own (€, ł, @ ...).
bool isTyping(Uint16 keyModifiers, std::string_view text);

} // namespace platform::sdl
