// The format flags of DeviceContext::drawText.
#pragma once

namespace platform {

namespace dt {
// Zero, so left alignment is what having no alignment bit gives; it cannot be tested as a bit.
constexpr unsigned Left = 0x0000;
constexpr unsigned Center = 0x0001;
constexpr unsigned Right = 0x0002;
// drawText uses VCenter and Bottom only together with SingleLine, and VCenter wins when both are
// set.
constexpr unsigned VCenter = 0x0004;
constexpr unsigned Bottom = 0x0008;
constexpr unsigned WordBreak = 0x0010;
constexpr unsigned SingleLine = 0x0020;
constexpr unsigned ExpandTabs = 0x0040;
constexpr unsigned NoClip = 0x0100;
// drawText then sets the rectangle to the text's size and draws nothing.
constexpr unsigned CalcRect = 0x0400;
constexpr unsigned NoPrefix = 0x0800;
} // namespace dt

// The same flags under their classic spelling.
constexpr unsigned DT_LEFT = dt::Left;
constexpr unsigned DT_CENTER = dt::Center;
constexpr unsigned DT_RIGHT = dt::Right;
constexpr unsigned DT_VCENTER = dt::VCenter;
constexpr unsigned DT_BOTTOM = dt::Bottom;
constexpr unsigned DT_WORDBREAK = dt::WordBreak;
constexpr unsigned DT_SINGLELINE = dt::SingleLine;
constexpr unsigned DT_EXPANDTABS = dt::ExpandTabs;
constexpr unsigned DT_NOCLIP = dt::NoClip;
constexpr unsigned DT_CALCRECT = dt::CalcRect;
constexpr unsigned DT_NOPREFIX = dt::NoPrefix;

} // namespace platform
