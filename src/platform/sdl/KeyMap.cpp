// The key table of the desktop backend.
#include "platform/sdl/KeyMap.h"

#include <array>
#include <cctype>
#include <utility>

namespace platform::sdl {

namespace {

// Left and right Shift, Control and Alt each map to one virtual key, and keypad Enter maps to
// Return, so callers cannot tell them apart.
constexpr std::array<std::pair<SDL_Keycode, int>, 34> NamedKeys{{
    {SDLK_BACKSPACE, VK_BACK},  {SDLK_TAB, VK_TAB},       {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN}, {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},    {SDLK_PAGEDOWN, VK_NEXT}, {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},       {SDLK_LEFT, VK_LEFT},     {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},     {SDLK_DOWN, VK_DOWN},     {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},   {SDLK_LSHIFT, VK_SHIFT},  {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},   {SDLK_RCTRL, VK_CONTROL}, {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},       {SDLK_F1, VK_F1},         {SDLK_F2, VK_F2},
    {SDLK_F3, VK_F3},           {SDLK_F4, VK_F4},         {SDLK_F5, VK_F5},
    {SDLK_F6, VK_F6},           {SDLK_F7, VK_F7},         {SDLK_F8, VK_F8},
    {SDLK_F9, VK_F9},           {SDLK_F10, VK_F10},       {SDLK_F11, VK_F11},
    {SDLK_F12, VK_F12},
}};

} // namespace

int virtualKeyFromSdl(SDL_Keycode key) {
    // SDL's letter keycodes run from lowercase 'a' to 'z', so they are turned into uppercase
    // virtual keys; for example, SDLK_g gives 'G'.
    if (key >= SDLK_a && key <= SDLK_z) {
        return 'A' + (key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return '0' + (key - SDLK_0);
    }
    // A linear search over the short table; any key not found there, and not a letter or digit,
    // gives 0.
    for (const auto& [sdlKey, virtualKey] : NamedKeys) {
        if (sdlKey == key) {
            return virtualKey;
        }
    }
    return 0;
}

Modifiers modifiersFromSdl(Uint16 keyModifiers) {
    // Each mask covers both the left and right key, so either side sets the flag.
    return {.shift = (keyModifiers & KMOD_SHIFT) != 0,
            .control = (keyModifiers & KMOD_CTRL) != 0,
            .alt = (keyModifiers & KMOD_ALT) != 0};
}

bool isTyping(Uint16 keyModifiers, std::string_view text) {
    const bool control = (keyModifiers & KMOD_CTRL) != 0;
    const bool leftAlt = (keyModifiers & KMOD_LALT) != 0;
    const bool rightAlt = (keyModifiers & KMOD_RALT) != 0;
    if (!control && !leftAlt && !rightAlt) {
        return true;
    }
    // AltGr means right Alt alone, or Control together with either Alt; left Alt alone is never
    // AltGr.
    const bool altGr = (rightAlt && !leftAlt && !control) || (control && (leftAlt || rightAlt));
    const bool plainLetterOrDigit =
        text.size() == 1 && std::isalnum(static_cast<unsigned char>(text.front())) != 0;
    // Even with AltGr, a single ASCII letter or digit counts as a command, and empty text is never
    // typing. For example, Ctrl+Alt with "€" is typing, Ctrl+Alt with "g" is not, and left Alt
    // with "x" is not.
    return altGr && !text.empty() && !plainLetterOrDigit;
}

} // namespace platform::sdl
