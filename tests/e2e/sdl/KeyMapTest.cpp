// Desktop keys as the program's virtual keys.
#include "platform/sdl/KeyMap.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

// One SDL keycode and the virtual key it should become, where 0 means the program never receives
// the key.
struct KeyCase {
    SDL_Keycode key;
    int expected;
};

class KeyMapping : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyMapping, GivesTheVirtualKey) {
    EXPECT_EQ(virtualKeyFromSdl(GetParam().key), GetParam().expected);
}

// Both Enter keys become VK_RETURN. Left and right Alt, Shift and Control each fold into one
// virtual key. Letters become their upper-case ASCII code and digits their ASCII digit.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMapping,
    testing::Values(KeyCase{SDLK_F1, VK_F1}, KeyCase{SDLK_F2, VK_F2}, KeyCase{SDLK_F10, VK_F10},
                    KeyCase{SDLK_F12, VK_F12}, KeyCase{SDLK_BACKSPACE, VK_BACK},
                    KeyCase{SDLK_TAB, VK_TAB}, KeyCase{SDLK_RETURN, VK_RETURN},
                    KeyCase{SDLK_KP_ENTER, VK_RETURN}, KeyCase{SDLK_ESCAPE, VK_ESCAPE},
                    KeyCase{SDLK_LEFT, VK_LEFT}, KeyCase{SDLK_UP, VK_UP},
                    KeyCase{SDLK_RIGHT, VK_RIGHT}, KeyCase{SDLK_DOWN, VK_DOWN},
                    KeyCase{SDLK_HOME, VK_HOME}, KeyCase{SDLK_END, VK_END},
                    KeyCase{SDLK_DELETE, VK_DELETE}, KeyCase{SDLK_LALT, VK_MENU},
                    KeyCase{SDLK_RALT, VK_MENU}, KeyCase{SDLK_LSHIFT, VK_SHIFT},
                    KeyCase{SDLK_RCTRL, VK_CONTROL}, KeyCase{SDLK_a, 'A'}, KeyCase{SDLK_g, 'G'},
                    KeyCase{SDLK_z, 'Z'}, KeyCase{SDLK_0, '0'}, KeyCase{SDLK_9, '9'},
                    // keys the program never sees
                    KeyCase{SDLK_CAPSLOCK, 0}, KeyCase{SDLK_LGUI, 0}, KeyCase{SDLK_F13, 0}));

// The cases read Modifiers as {shift, control, alt}. Either side sets the flag, and Num Lock and
// Caps Lock are ignored.
TEST(KeyModifiers, EitherSideOfAModifierCounts) {
    EXPECT_EQ(modifiersFromSdl(KMOD_RSHIFT | KMOD_LALT), (Modifiers{true, false, true}));
    EXPECT_EQ(modifiersFromSdl(KMOD_RCTRL | KMOD_NUM | KMOD_CAPS), (Modifiers{false, true, false}));
    EXPECT_EQ(modifiersFromSdl(KMOD_NONE), Modifiers{});
}

// The SDL modifier mask held when the text arrived, the UTF-8 text, and whether it counts as
// typing rather than a command.
struct TypingCase {
    Uint16 modifiers;
    const char* text;
    bool typing;
};

class TextWithModifiers : public testing::TestWithParam<TypingCase> {};

// Right Alt alone, with Shift, or with left Control is taken as AltGr and types anything except a
// plain ASCII letter or digit. Left Alt, or Control without right Alt, makes any text a command.
TEST_P(TextWithModifiers, IsTypingUnlessAKeyWithAltOrControlGaveItsPlainLetter) {
    EXPECT_EQ(isTyping(GetParam().modifiers, GetParam().text), GetParam().typing);
}

INSTANTIATE_TEST_SUITE_P(Modifiers, TextWithModifiers,
                         testing::Values(TypingCase{KMOD_NONE, "a", true},
                                         TypingCase{KMOD_LSHIFT | KMOD_CAPS, "\xC3\x89", true},
                                         // AltGr, reported as the right Alt or as Control with Alt
                                         TypingCase{KMOD_RALT, "\xE2\x82\xAC", true},
                                         TypingCase{KMOD_RALT, "@", true},
                                         TypingCase{KMOD_RALT | KMOD_LSHIFT, "\xC5\x81", true},
                                         TypingCase{KMOD_LCTRL | KMOD_RALT, "\xC5\x82", true},
                                         // commands: the plain letter or digit of Alt+key, and
                                         // anything with Control or the left Alt alone
                                         TypingCase{KMOD_RALT, "g", false},
                                         TypingCase{KMOD_LCTRL | KMOD_LALT, "7", false},
                                         TypingCase{KMOD_LALT, "\xC3\xA9", false},
                                         TypingCase{KMOD_LCTRL, "\xE2\x82\xAC", false},
                                         TypingCase{KMOD_RCTRL, "c", false}));

} // namespace
} // namespace platform::sdl
