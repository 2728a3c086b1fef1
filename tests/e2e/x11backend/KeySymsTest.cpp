// Key symbols to the layer's virtual keys.
#include "platform/x11/KeySyms.h"

#include "platform/windows/VirtualKeys.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

namespace platform::x11 {
namespace {

// A key symbol and the virtual key expected for it, 0 where the layer has none.
struct KeyCase {
    std::uint32_t keySym;
    int virtualKey;
};

class VirtualKeyOf : public testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyOf, MapsTheKeyTheLayerKnows) {
    EXPECT_EQ(virtualKeyFromKeySym(GetParam().keySym), GetParam().virtualKey);
}

// Lower and upper case letters both give the upper case character, keypad Enter gives VK_RETURN,
// and ISO_Left_Tab gives VK_TAB. An accented letter, a dead key and NoSymbol all give 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyOf,
    testing::Values(KeyCase{XKB_KEY_a, 'A'}, KeyCase{XKB_KEY_Z, 'Z'}, KeyCase{XKB_KEY_0, '0'},
                    KeyCase{XKB_KEY_9, '9'}, KeyCase{XKB_KEY_F2, VK_F2},
                    KeyCase{XKB_KEY_KP_Enter, VK_RETURN}, KeyCase{XKB_KEY_Alt_R, VK_MENU},
                    KeyCase{XKB_KEY_Escape, VK_ESCAPE}, KeyCase{XKB_KEY_ISO_Left_Tab, VK_TAB},
                    KeyCase{XKB_KEY_eacute, 0}, KeyCase{XKB_KEY_dead_acute, 0},
                    KeyCase{XKB_KEY_NoSymbol, 0}));

// Only keys that begin a sequence count. A letter or a modifier does not.
TEST(StartsComposing, DeadAccentsAndTheComposeKeyOnly) {
    EXPECT_TRUE(startsComposing(XKB_KEY_dead_grave));
    EXPECT_TRUE(startsComposing(XKB_KEY_dead_diaeresis));
    EXPECT_TRUE(startsComposing(XKB_KEY_Multi_key));
    EXPECT_FALSE(startsComposing(XKB_KEY_e));
    EXPECT_FALSE(startsComposing(XKB_KEY_Shift_L));
}

} // namespace
} // namespace platform::x11
