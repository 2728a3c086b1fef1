// Bitmap fonts: the system font, the system fixed font and their italic or bold copies.
#pragma once

#include "platform/drawing/Geometry.h"
#include "platform/resources/FontFile.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct TextMetrics {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
    int tmWeight = 0;
    bool tmItalic = false;
    int tmCharSet = 0;
};

struct LogFont {
    int height = 0; // cell height; our fonts come in one size, so this only picks the face
    int weight = 0; // 700 and above smears the glyphs one pixel to the right
    bool italic = false;
    int charSet = 0;
    std::string faceName;
};

// A cheap value: copies share the parsed glyphs.
class Font {
public:
    // The proportional system font, cell height 16, face "System".
    static const Font& system();
    // The fixed font, 8 x 16 cells, face "Fixed".
    static const Font& systemFixed();
    // Same face as named (an unknown face falls back to the system font), made italic by
    // slanting the glyphs and bold by smearing them as asked.
    static Font createFont(const LogFont& logFont);

    const std::string& faceName() const;
    TextMetrics metrics() const;
    // The average advance of the 52 letters, rounded, and the cell height: what dialog units
    // are measured in.
    Size dialogBaseUnits() const;
    bool italic() const { return italic_; }
    bool bold() const { return bold_; }

    // Whether the font, or the fallback glyphs behind every font, draws this character
    // rather than the neutral box.
    bool hasGlyph(char32_t c) const;
    // Pixels the pen moves after this character, a fallback glyph's as our own; characters
    // no font has are a neutral box.
    int advance(char32_t c) const;
    // Extra columns an italic slant draws past the last advance.
    int overhang() const;
    // One character's cell, found once for drawing it pixel by pixel.
    class Cell {
    public:
        // Whether the cell has ink at (x, y), 0 <= y < height, x from 0 to the advance plus
        // the overhang.
        bool inked(int x, int y) const;
        // Calls run(from, to) for each stretch of inked columns [from, to) of row y, left to
        // right, with the slant and the smear applied: text is drawn a stretch at a time.
        template <class Run>
        void forEachInkRun(int y, Run&& run) const;

    private:
        friend class Font;
        Cell(const Glyph& glyph, const Font& font) : glyph_(glyph), font_(font) {}
        const Glyph& glyph_;
        const Font& font_;
    };
    Cell cell(char32_t c) const { return Cell(glyphFor(c), *this); }

    friend bool operator==(const Font& a, const Font& b) {
        return a.face_ == b.face_ && a.italic_ == b.italic_ && a.bold_ == b.bold_;
    }

private:
    // The parsed glyphs, and the font's own glyph for each of the first 256 characters that
    // has one: text is mostly those, and each is then one read rather than a search.
    struct Face {
        FontFile file;
        std::array<const Glyph*, 256> firstGlyphs{};
    };
    static std::shared_ptr<const Face> loadFace(std::string_view resourceName);
    Font(std::shared_ptr<const Face> face, bool italic, bool bold);
    const Glyph& glyphFor(char32_t c) const;
    int slantAt(int y) const;

    std::shared_ptr<const Face> face_;
    bool italic_ = false;
    bool bold_ = false;
};

// One column of slant for every four rows above the bottom row.
inline int Font::slantAt(int y) const {
    return italic_ ? (face_->file.height - 1 - y) / 4 : 0;
}

template <class Run>
void Font::Cell::forEachInkRun(int y, Run&& run) const {
    if (y < 0 || y >= font_.face_->file.height)
        return;
    const std::uint16_t* at = glyph_.runs.data() + 2 * std::size_t{glyph_.rowRuns[y]};
    const std::uint16_t* const end = glyph_.runs.data() + 2 * std::size_t{glyph_.rowRuns[y + 1]};
    const int shift = font_.slantAt(y);
    if (!font_.bold_) {
        for (; at != end; at += 2)
            run(at[0] + shift, at[1] + shift);
        return;
    }
    // A bold glyph's pixel also inks its right neighbour, so stretches one empty column apart
    // join, and every stretch reaches one column further.
    while (at != end) {
        const int from = at[0];
        int to = at[1];
        for (at += 2; at != end && at[0] == to + 1; at += 2)
            to = at[1];
        run(from + shift, to + 1 + shift);
    }
}

} // namespace platform
