// Window, dialog, static, button and edit style bits, with their classic values so that a
// style written as a number in a resource script means what it always meant.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

using StyleBits = std::uint32_t;

inline constexpr StyleBits WS_OVERLAPPED = 0x00000000;
inline constexpr StyleBits WS_POPUP = 0x80000000;
inline constexpr StyleBits WS_CHILD = 0x40000000;
inline constexpr StyleBits WS_MINIMIZE = 0x20000000;
inline constexpr StyleBits WS_VISIBLE = 0x10000000;
inline constexpr StyleBits WS_DISABLED = 0x08000000;
inline constexpr StyleBits WS_CLIPSIBLINGS = 0x04000000;
inline constexpr StyleBits WS_CLIPCHILDREN = 0x02000000;
inline constexpr StyleBits WS_MAXIMIZE = 0x01000000;
inline constexpr StyleBits WS_BORDER = 0x00800000;
inline constexpr StyleBits WS_DLGFRAME = 0x00400000;
inline constexpr StyleBits WS_CAPTION = WS_BORDER | WS_DLGFRAME;
inline constexpr StyleBits WS_VSCROLL = 0x00200000;
inline constexpr StyleBits WS_HSCROLL = 0x00100000;
inline constexpr StyleBits WS_SYSMENU = 0x00080000;
inline constexpr StyleBits WS_THICKFRAME = 0x00040000;
inline constexpr StyleBits WS_GROUP = 0x00020000;
inline constexpr StyleBits WS_TABSTOP = 0x00010000;
inline constexpr StyleBits WS_MINIMIZEBOX = 0x00020000;
inline constexpr StyleBits WS_MAXIMIZEBOX = 0x00010000;
inline constexpr StyleBits WS_OVERLAPPEDWINDOW =
    WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

inline constexpr StyleBits DS_ABSALIGN = 0x01;
inline constexpr StyleBits DS_SYSMODAL = 0x02;
inline constexpr StyleBits DS_LOCALEDIT = 0x20;
inline constexpr StyleBits DS_SETFONT = 0x40;
inline constexpr StyleBits DS_MODALFRAME = 0x80;
inline constexpr StyleBits DS_NOIDLEMSG = 0x100;

// The static kinds occupy the low bits as a number, not as flags.
inline constexpr StyleBits SS_LEFT = 0x00;
inline constexpr StyleBits SS_CENTER = 0x01;
inline constexpr StyleBits SS_RIGHT = 0x02;
inline constexpr StyleBits SS_ICON = 0x03;
inline constexpr StyleBits SS_SIMPLE = 0x0B;
inline constexpr StyleBits SS_LEFTNOWORDWRAP = 0x0C;
inline constexpr StyleBits SS_KIND_MASK = 0x0F;
inline constexpr StyleBits SS_NOPREFIX = 0x80;

inline constexpr StyleBits BS_PUSHBUTTON = 0x00;
inline constexpr StyleBits BS_DEFPUSHBUTTON = 0x01;
inline constexpr StyleBits BS_KIND_MASK = 0x0F;

inline constexpr StyleBits ES_LEFT = 0x0000;
inline constexpr StyleBits ES_CENTER = 0x0001;
inline constexpr StyleBits ES_RIGHT = 0x0002;
inline constexpr StyleBits ES_UPPERCASE = 0x0008;
inline constexpr StyleBits ES_LOWERCASE = 0x0010;
inline constexpr StyleBits ES_AUTOHSCROLL = 0x0080;
inline constexpr StyleBits ES_NOHIDESEL = 0x0100;

// The bits a style name stands for, or nothing for a name that is not a style.
std::optional<StyleBits> styleByName(std::string_view name);

} // namespace platform
