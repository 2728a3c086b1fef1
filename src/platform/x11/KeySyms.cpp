/*
 * Maps X key symbols to virtual-key codes. Letters of either case map to the upper-case codes and
 * digits to '0' to '9'. Other keys come from a fixed table, and any symbol not found gives 0.
 * startsComposing() tells the composer which symbols begin a composition: the dead keys and the
 * Compose key.
 */
#include "platform/x11/KeySyms.h"

#include "platform/windows/VirtualKeys.h"

#include <array>
#include <utility>
#include <xkbcommon/xkbcommon-keysyms.h>

namespace platform::x11 {

namespace {

// The table is searched in order, and several symbols share one code: both tabs, both shifts, and
// the level-3 shift with Alt. The count must match the number of entries.
constexpr std::array<std::pair<std::uint32_t, int>, 36> NamedKeys{{
    {XKB_KEY_BackSpace, VK_BACK},
    {XKB_KEY_Tab, VK_TAB},
    {XKB_KEY_ISO_Left_Tab, VK_TAB},
    {XKB_KEY_Return, VK_RETURN},
    {XKB_KEY_KP_Enter, VK_RETURN},
    {XKB_KEY_Escape, VK_ESCAPE},
    {XKB_KEY_space, VK_SPACE},
    {XKB_KEY_Prior, VK_PRIOR},
    {XKB_KEY_Next, VK_NEXT},
    {XKB_KEY_End, VK_END},
    {XKB_KEY_Home, VK_HOME},
    {XKB_KEY_Left, VK_LEFT},
    {XKB_KEY_Up, VK_UP},
    {XKB_KEY_Right, VK_RIGHT},
    {XKB_KEY_Down, VK_DOWN},
    {XKB_KEY_Insert, VK_INSERT},
    {XKB_KEY_Delete, VK_DELETE},
    {XKB_KEY_Shift_L, VK_SHIFT},
    {XKB_KEY_Shift_R, VK_SHIFT},
    {XKB_KEY_Control_L, VK_CONTROL},
    {XKB_KEY_Control_R, VK_CONTROL},
    {XKB_KEY_Alt_L, VK_MENU},
    {XKB_KEY_Alt_R, VK_MENU},
    {XKB_KEY_F1, VK_F1},
    {XKB_KEY_F2, VK_F2},
    {XKB_KEY_F3, VK_F3},
    {XKB_KEY_F4, VK_F4},
    {XKB_KEY_F5, VK_F5},
    {XKB_KEY_F6, VK_F6},
    {XKB_KEY_F7, VK_F7},
    {XKB_KEY_F8, VK_F8},
    {XKB_KEY_F9, VK_F9},
    {XKB_KEY_F10, VK_F10},
    {XKB_KEY_F11, VK_F11},
    {XKB_KEY_F12, VK_F12},
    {XKB_KEY_ISO_Level3_Shift, VK_MENU},
}};

} // namespace

int virtualKeyFromKeySym(std::uint32_t keySym) {
    // Lower case maps to the same code as upper case; XKB_KEY_c gives 'C'.
    if (keySym >= XKB_KEY_a && keySym <= XKB_KEY_z) {
        return 'A' + static_cast<int>(keySym - XKB_KEY_a);
    }
    if (keySym >= XKB_KEY_A && keySym <= XKB_KEY_Z) {
        return 'A' + static_cast<int>(keySym - XKB_KEY_A);
    }
    if (keySym >= XKB_KEY_0 && keySym <= XKB_KEY_9) {
        return '0' + static_cast<int>(keySym - XKB_KEY_0);
    }
    for (const auto& [named, virtualKey] : NamedKeys) {
        if (named == keySym) {
            return virtualKey;
        }
    }
    return 0;
}

bool startsComposing(std::uint32_t keySym) {
    // Covers the range of dead-key symbols plus Multi_key, the Compose key.
    return (keySym >= XKB_KEY_dead_grave && keySym <= XKB_KEY_dead_greek) ||
           keySym == XKB_KEY_Multi_key;
}

} // namespace platform::x11
