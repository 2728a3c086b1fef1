// Unifont's cells on our fonts' baseline: its capitals stand one row lower than ours, and its
// strokes are one pixel where ours are two.
#include "platform/drawing/FallbackFont.h"

#include "platform/drawing/FallbackGlyphRecords.h"

namespace platform {
namespace {

constexpr int CellHeight = 16;
constexpr int Ascent = 13;

bool bitAt(std::span<const std::uint8_t> rows, int bytesPerRow, int x, int y) {
    if (x < 0)
        return false;
    const auto byte = rows[static_cast<std::size_t>(y * bytesPerRow + x / 8)];
    return ((byte >> (7 - x % 8)) & 1) != 0;
}

Glyph glyphFromRows(std::span<const std::uint8_t> rows, int width) {
    const int bytesPerRow = width / 8;
    bool topRowInked = false;
    for (int x = 0; x < width; ++x)
        topRowInked = topRowInked || bitAt(rows, bytesPerRow, x, 0);
    // Raised one row to our baseline, unless an accent already fills the top row.
    const int raise = topRowInked ? 0 : 1;
    Glyph glyph;
    glyph.advance = width;
    glyph.ink.assign(static_cast<std::size_t>(width * CellHeight), 0);
    for (int y = 0; y < CellHeight; ++y) {
        const int from = y + raise;
        if (from >= CellHeight)
            break;
        for (int x = 0; x < width; ++x) {
            // Each pixel also inks its right neighbour: the stems our fonts draw two wide.
            const bool ink =
                bitAt(rows, bytesPerRow, x, from) || bitAt(rows, bytesPerRow, x - 1, from);
            glyph.ink[static_cast<std::size_t>(y * width + x)] = ink ? 1 : 0;
        }
    }
    glyph.findRuns(CellHeight);
    return glyph;
}

} // namespace

FontFile parseFallbackGlyphs(std::span<const std::uint8_t> records) {
    FontFile font;
    font.faceName = "Unifont";
    font.height = CellHeight;
    font.ascent = Ascent;
    std::size_t at = 0;
    while (at + 3 <= records.size()) {
        const char32_t code = static_cast<char32_t>(records[at] << 8 | records[at + 1]);
        const int width = records[at + 2];
        const std::size_t size = static_cast<std::size_t>(width / 8 * CellHeight);
        if ((width != 8 && width != 16) || at + 3 + size > records.size())
            break;
        font.glyphs.emplace(code, glyphFromRows(records.subspan(at + 3, size), width));
        font.widestAdvance = std::max(font.widestAdvance, width);
        at += 3 + size;
    }
    return font;
}

const FontFile& fallbackGlyphs() {
    static const FontFile font = parseFallbackGlyphs(detail::fallbackGlyphRecords());
    return font;
}

} // namespace platform
