// Where everything lies on the table: the card constants, the pile geometries and the
// status fields, worked out once from the system font and the screen size.
#pragma once

#include <cstdint>

namespace mero {

inline constexpr std::int16_t CardWidth = 62;
inline constexpr std::int16_t CardHeight = 88;
inline constexpr std::int16_t ColumnStep = 67; // 62 + 5 pixels of gap

// The texts whose extents size the clock and the "Cards" status fields.
inline constexpr const char* TimeFieldSample = "Time: 9,999,999";
inline constexpr const char* CardsFieldSample = "Cards: 99";

// Origin of a pile and the offset from one card to the next, copied into a Pile.
struct PileGeometry {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t dx = 0;
    std::int16_t dy = 0;
};

// A status text field: its top-left corner and the extent of its sample text.
struct TextField {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
};

struct Layout {
    std::int16_t hintWidth = 0; // set by the hint window each time it is shown
    std::int16_t hintHeight = 0;
    std::int16_t topRow = 0;
    std::int16_t leftMargin = 0;
    PileGeometry upturnedGeometry;
    PileGeometry stockGeometry;
    PileGeometry wasteGeometry;      // the first waste column
    PileGeometry foundationGeometry; // the first foundation
    TextField cardsField;
    TextField timeField;
    TextField noticeField;
    std::int16_t gameOverX = 0;
    std::int16_t gameOverY = 0;
};

// A text's size as the platform measures it in the system font.
struct TextExtent {
    std::int16_t width = 0;
    std::int16_t height = 0;
};

// What the layout needs from the display: the system font's height (tmHeight), the
// extents of the two sample texts and of the notice text, and SM_CYFULLSCREEN.
struct LayoutMetrics {
    std::int16_t fontHeight = 0;
    TextExtent cardsText;  // extent of CardsFieldSample
    TextExtent timeText;   // extent of TimeFieldSample
    TextExtent noticeText; // at most 397 pixels wide
    std::int16_t fullScreenHeight = 0;
};

// Fills every field except hintWidth and hintHeight, which are left as they are.
void computeLayout(Layout& layout, const LayoutMetrics& metrics);

// The system metrics the main window's size and place are made of.
struct ScreenMetrics {
    int frameWidth = 0;       // SM_CXFRAME
    int frameHeight = 0;      // SM_CYFRAME
    int captionHeight = 0;    // SM_CYSIZE
    int menuHeight = 0;       // SM_CYMENU
    int fullScreenWidth = 0;  // SM_CXFULLSCREEN
    int fullScreenHeight = 0; // SM_CYFULLSCREEN
};

// The main window's outer size and place. When useDefaultPosition is set the window is
// too wide for the screen: create it at the platform's default position (CW_USEDEFAULT
// for X; the platform then ignores Y) and x is not meaningful.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool useDefaultPosition = false;
};

// The window is never shrunk to fit the screen; only its position is chosen.
WindowPlacement computeWindowPlacement(const Layout& layout, const ScreenMetrics& screen);

} // namespace mero
