// Pile bases and the game-over panel.
#include "TableImages.h"

#include "CardFaces.h"
#include "StandardPalette.h"

#include <string>

namespace artgen {

IndexedImage drawPileBase(std::uint8_t inside) {
    IndexedImage base(CardWidth, CardHeight, inside);
    base.frameRect(0, 0, CardWidth, CardHeight, Black);
    return base;
}

IndexedImage drawGameOver(const ArtLibrary& art) {
    // The layout assumes each big glyph is 8 by 11 pixels before scaling. For "Game Over", 8 × 19
    // + 12 - 3 = 161, so the text starts at x = (200 - 161) / 2 = 19 and y = (90 - 22) / 2 = 34.
    constexpr int Width = 200, Height = 90, Scale = 2, Spacing = 3, WordGap = 12;
    IndexedImage panel(Width, Height, Yellow);
    panel.frameRect(0, 0, Width, Height, Black);
    panel.frameRect(3, 3, Width - 6, Height - 6, DarkYellow);

    const std::string words = "Game Over";
    int textWidth = 0;
    for (const char letter : words)
        textWidth += letter == ' ' ? WordGap : 8 * Scale + Spacing;
    textWidth -= Spacing;
    int x = (Width - textWidth) / 2;
    const int y = (Height - 11 * Scale) / 2;
    for (const char letter : words) {
        if (letter == ' ') {
            x += WordGap;
            continue;
        }
        const IndexedImage glyph = scaled(art.grid(std::string("big-") + letter), Scale);
        // The shadow is a DarkYellow copy drawn 2 pixels down and right, before the glyph, so the
        // glyph covers it.
        IndexedImage shadow = glyph;
        shadow.replaceColour(Black, DarkYellow);
        panel.draw(shadow, x + 2, y + 2);
        panel.draw(glyph, x, y);
        // The advance uses the scaled glyph's actual width, not the 16 assumed when centring.
        x += glyph.width + Spacing;
    }
    return panel;
}

} // namespace artgen
