// Window messages: our own named ids, numbered as the program has always known them, and the
// message record every window handler receives.
#pragma once

#include "platform/drawing/Geometry.h"

#include <cstdint>

namespace platform {

namespace msg {
inline constexpr unsigned WM_NULL = 0x0000;
inline constexpr unsigned WM_CREATE = 0x0001;
inline constexpr unsigned WM_DESTROY = 0x0002;
inline constexpr unsigned WM_MOVE = 0x0003;
inline constexpr unsigned WM_SIZE = 0x0005;
inline constexpr unsigned WM_SETFOCUS = 0x0007;
inline constexpr unsigned WM_KILLFOCUS = 0x0008;
inline constexpr unsigned WM_ENABLE = 0x000A;
inline constexpr unsigned WM_SETTEXT = 0x000C;
inline constexpr unsigned WM_PAINT = 0x000F;
inline constexpr unsigned WM_CLOSE = 0x0010;
inline constexpr unsigned WM_QUIT = 0x0012;
inline constexpr unsigned WM_ERASEBKGND = 0x0014;
inline constexpr unsigned WM_SHOWWINDOW = 0x0018;
inline constexpr unsigned WM_CTLCOLOR = 0x0019;
inline constexpr unsigned WM_KEYDOWN = 0x0100;
inline constexpr unsigned WM_KEYUP = 0x0101;
inline constexpr unsigned WM_CHAR = 0x0102;
inline constexpr unsigned WM_SYSKEYDOWN = 0x0104;
inline constexpr unsigned WM_SYSKEYUP = 0x0105;
inline constexpr unsigned WM_INITDIALOG = 0x0110;
inline constexpr unsigned WM_COMMAND = 0x0111;
inline constexpr unsigned WM_SYSCOMMAND = 0x0112;
inline constexpr unsigned WM_TIMER = 0x0113;
inline constexpr unsigned WM_MOUSEMOVE = 0x0200;
inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;
inline constexpr unsigned WM_LBUTTONUP = 0x0202;
inline constexpr unsigned WM_RBUTTONDOWN = 0x0204;
inline constexpr unsigned WM_RBUTTONUP = 0x0205;
inline constexpr unsigned WM_MOUSEWHEEL = 0x020A;
// The first id free for a program's own messages; the table window posts WM_USER to itself
// for its set-up and WM_USER + 3 for each fly-back step.
inline constexpr unsigned WM_USER = 0x0400;
} // namespace msg
using namespace msg;

// WM_SIZE size types.
enum class SizeType { Restored = 0, Minimized = 1, Maximized = 2 };

// WM_SYSCOMMAND commands of the default system menu.
inline constexpr int SC_SIZE = 0xF000;
inline constexpr int SC_MOVE = 0xF010;
inline constexpr int SC_MINIMIZE = 0xF020;
inline constexpr int SC_MAXIMIZE = 0xF030;
inline constexpr int SC_CLOSE = 0xF060;
inline constexpr int SC_RESTORE = 0xF120;

// WM_MOUSEWHEEL: the high word of wParam is the turn, WHEEL_DELTA per notch and positive away
// from the user, the low word the key state as in the other mouse messages; lParam is the
// pointer in screen coordinates, so that a child can hand the message on to its parent as is.
inline constexpr int WHEEL_DELTA = 120;
// The most notches one message carries: the turn must fit its signed 16-bit half.
inline constexpr int MaxWheelNotches = 0x7FFF / WHEEL_DELTA;

// WM_CTLCOLOR control types (high word of lParam).
inline constexpr int CTLCOLOR_STATIC = 6;

// WM_COMMAND notification of a push button click, and of a command from an accelerator key.
inline constexpr int BN_CLICKED = 0;
inline constexpr int NOTIFY_ACCELERATOR = 1;

struct Message {
    unsigned id = WM_NULL;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

// Packing helpers: mouse positions and WM_SIZE sizes travel as two signed 16-bit halves.
constexpr std::intptr_t makeLParam(int low, int high) {
    return static_cast<std::intptr_t>(static_cast<std::uint32_t>(low & 0xFFFF) |
                                      (static_cast<std::uint32_t>(high & 0xFFFF) << 16));
}
constexpr int loWord(std::intptr_t value) {
    return static_cast<int>(value & 0xFFFF);
}
constexpr int hiWord(std::intptr_t value) {
    return static_cast<int>((value >> 16) & 0xFFFF);
}
constexpr int signedLoWord(std::intptr_t value) {
    return static_cast<std::int16_t>(value & 0xFFFF);
}
constexpr int signedHiWord(std::intptr_t value) {
    return static_cast<std::int16_t>((value >> 16) & 0xFFFF);
}
constexpr Point pointFromLParam(std::intptr_t value) {
    return {signedLoWord(value), signedHiWord(value)};
}
constexpr std::intptr_t lParamFromPoint(Point p) {
    return makeLParam(p.x, p.y);
}

} // namespace platform
