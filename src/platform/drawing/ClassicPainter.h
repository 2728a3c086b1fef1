// The Windows 3.0 look in one place: the colours and metrics every control shares, and the
// drawing of push buttons, focus rectangles, frames, captions, menus and message-box icons.
#pragma once

#include "platform/drawing/Color.h"
#include "platform/drawing/DeviceContext.h"
#include "platform/drawing/Geometry.h"
#include "platform/windows/Menu.h"

#include <string_view>
#include <vector>

namespace platform::classic {

inline constexpr Color ButtonFace = colors::LightGray;
inline constexpr Color ButtonShadow = colors::DarkGray;
inline constexpr Color ButtonHighlight = colors::White;
inline constexpr Color WindowFrame = colors::Black;
inline constexpr Color DialogFace = colors::White;
inline constexpr Color DialogText = colors::Black;
inline constexpr Color MenuFace = colors::White;
inline constexpr Color MenuText = colors::Black;
inline constexpr Color GrayText = colors::DarkGray;
inline constexpr Color ActiveCaption = colors::DarkBlue; // navy (0, 0, 128)
inline constexpr Color CaptionText = colors::White;

// Push buttons

struct ButtonLook {
    bool isDefault = false; // the default push button: a thicker outline
    bool pressed = false;
    bool focused = false; // a dotted rectangle around the text
    bool enabled = true;
};

void drawPushButton(DeviceContext& dc, const Rect& rect, std::string_view text, ButtonLook look);

// Inverts every other pixel along the rectangle's edge (drawing it twice takes it away).
void drawFocusRect(DeviceContext& dc, const Rect& rect);

// Scroll bars: an arrow button at either end and the thumb, both raised.
void drawScrollArrow(DeviceContext& dc, const Rect& rect, bool up);
void drawScrollThumb(DeviceContext& dc, const Rect& rect);

// Frames and captions, for the windows whose frame our layer draws itself

enum class FrameKind { None, Border, DialogFrame, Sizing };

// Thickness of the frame on each side.
int frameThickness(FrameKind kind);
// Draws the frame inside outer and returns what is left inside it.
Rect drawFrame(DeviceContext& dc, const Rect& outer, FrameKind kind);
// A navy bar with the title centred in white, a line under it, and the system-menu box at
// its left when withSystemMenu. Returns the rectangle of the system-menu box (empty without).
Rect drawCaption(DeviceContext& dc, const Rect& bar, std::string_view title, bool withSystemMenu);

// Message-box icons, 32 x 32

enum class MessageIcon { None, Exclamation, Stop };
inline constexpr int IconSize = 32;
void drawMessageIcon(DeviceContext& dc, int x, int y, MessageIcon icon);

// Menus

// The places of the bar's titles, in bar coordinates (the bar starts at 0, 0). Titles flow
// left to right and go on to a new line of `lineHeight` where one does not fit in `barWidth`;
// a title wider than the bar has a line of its own. Each title spans its line but the bottom
// pixel row.
std::vector<Rect> menuBarItemRects(const Font& font, const std::vector<MenuItem>& items,
                                   int barWidth, int lineHeight);
// How tall the bar is with its titles wrapped to `barWidth`: one line at least.
int menuBarHeight(const Font& font, const std::vector<MenuItem>& items, int barWidth,
                  int lineHeight);
// A white bar with a black line under it; the title `openIndex` (-1 for none) inverted. The
// titles wrap to the bar's width in lines of `lineHeight`.
void drawMenuBar(DeviceContext& dc, const Rect& bar, const std::vector<MenuItem>& items,
                 int openIndex, int lineHeight);

// A popup's items in popup coordinates, and its whole size with frame and shadow.
std::vector<Rect> popupItemRects(const Font& font, const std::vector<MenuItem>& items);
Size popupMenuSize(const Font& font, const std::vector<MenuItem>& items);
// Width of the drop shadow on the right and bottom of a popup.
inline constexpr int PopupShadow = 2;
// Draws the popup at the context's 0, 0: frame, shadow, items, the selected one inverted.
void drawPopupMenu(DeviceContext& dc, const std::vector<MenuItem>& items, int selectedIndex);

} // namespace platform::classic
