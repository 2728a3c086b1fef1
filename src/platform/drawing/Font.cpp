// The two bitmap fonts, parsed once from their embedded glyph files, and their slanted and
// smeared copies.
#include "platform/drawing/Font.h"

#include "platform/drawing/FallbackFont.h"
#include "platform/resources/Resources.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

// Every face from loadFace holds its box glyph under U+FFFD, so lookups that miss end here.
constexpr char32_t ReplacementCharacter = 0xFFFD;

// A hollow box in the letters' height stands for any character the font lacks.
Glyph boxGlyph(int advance, int height, int ascent) {
    Glyph box;
    box.advance = advance;
    box.ink.assign(static_cast<std::size_t>(advance) * static_cast<std::size_t>(height), 0);
    // The box runs from ascent - 10 to ascent - 1 in rows and from 1 to advance - 2 in columns.
    // With ascent 13 that is rows 3 to 12; the max calls keep it from inverting on tiny fonts.
    const int top = std::max(ascent - 10, 0);
    const int bottom = std::max(ascent - 1, top);
    const int left = 1;
    const int right = std::max(advance - 2, left);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (y == top || y == bottom || x == left || x == right)
                box.ink[static_cast<std::size_t>(y * advance + x)] = 1;
        }
    }
    // The per-row runs computed here are what forEachInkRun walks when text is drawn.
    box.findRuns(height);
    return box;
}

// Our own glyph first, then the fallback's, then the box.
const Glyph& findGlyph(const FontFile& file, char32_t c) {
    if (const auto own = file.glyphs.find(c); own != file.glyphs.end())
        return own->second;
    const FontFile& fallback = fallbackGlyphs();
    if (const auto drawn = fallback.glyphs.find(c); drawn != fallback.glyphs.end())
        return drawn->second;
    // This lookup cannot miss for a face made by loadFace, which always adds the replacement
    // glyph.
    return file.glyphs.at(ReplacementCharacter);
}

} // namespace

std::shared_ptr<const Font::Face> Font::loadFace(std::string_view resourceName) {
    const auto bytes = findResource(ResourceKind::Font, resourceName);
    auto face = std::make_shared<Face>();
    face->file =
        parseFontFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    FontFile& file = face->file;
    if (file.glyphs.count(ReplacementCharacter) == 0) {
        const auto x = file.glyphs.find(U'x');
        // A face without its own U+FFFD gets a box as wide as its 'x', at least 5 columns, or 8
        // when it has no 'x'.
        const int advance = x != file.glyphs.end() ? std::max(x->second.advance, 5) : 8;
        file.glyphs.emplace(ReplacementCharacter, boxGlyph(advance, file.height, file.ascent));
    }
    // Only the font's own: the fallback glyphs are read the first time one is drawn.
    for (auto& [code, glyph] : file.glyphs) {
        // The table is filled after the last insertion into glyphs, and the face is const once
        // returned.
        if (code < face->firstGlyphs.size())
            face->firstGlyphs[code] = &glyph;
    }
    return face;
}

Font::Font(std::shared_ptr<const Face> face, bool italic, bool bold)
    : face_(std::move(face)), italic_(italic), bold_(bold) {}

const Font& Font::system() {
    // A function-local static parses the resource once, on the first call; later calls return the
    // same font.
    static const Font font(loadFace("SYSTEM"), false, false);
    return font;
}

const Font& Font::systemFixed() {
    static const Font font(loadFace("FIXED"), false, false);
    return font;
}

Font Font::createFont(const LogFont& logFont) {
    const Font& base = logFont.faceName == systemFixed().faceName() ? systemFixed() : system();
    // Any face name other than the fixed font's gives the system face. Bold is smeared only when
    // weight is at least 700 and the face is not already that heavy, so a bold face is not
    // thickened twice.
    return Font(base.face_, logFont.italic, logFont.weight >= 700 && base.face_->file.weight < 700);
}

const std::string& Font::faceName() const {
    return face_->file.faceName;
}

const Glyph& Font::glyphFor(char32_t c) const {
    // Characters below 256 that the face itself draws take a single array read; all others search
    // the face, then the fallback, then use the box.
    if (c < face_->firstGlyphs.size() && face_->firstGlyphs[c] != nullptr)
        return *face_->firstGlyphs[c];
    return findGlyph(face_->file, c);
}

bool Font::hasGlyph(char32_t c) const {
    // U+FFFD counts as absent even though every face stores it, because there it is only the box.
    return c != ReplacementCharacter &&
           (face_->file.glyphs.count(c) != 0 || fallbackGlyphs().glyphs.count(c) != 0);
}

int Font::advance(char32_t c) const {
    // The bold smear widens every character by one column.
    return glyphFor(c).advance + (bold_ ? 1 : 0);
}

int Font::overhang() const {
    return italic_ ? slantAt(0) : 0;
}

bool Font::Cell::inked(int x, int y) const {
    if (y < 0 || y >= font_.face_->file.height)
        return false;
    // Slanting shifts row y right by slantAt(y), so the stored column is x minus that shift; bold
    // also tests the column to the left.
    const int column = x - font_.slantAt(y);
    auto inkAt = [this, y](int cx) {
        return cx >= 0 && cx < glyph_.advance && glyph_.inked(cx, y);
    };
    return inkAt(column) || (font_.bold_ && inkAt(column - 1));
}

TextMetrics Font::metrics() const {
    TextMetrics m;
    m.tmHeight = face_->file.height;
    m.tmAscent = face_->file.ascent;
    m.tmDescent = face_->file.height - face_->file.ascent;
    m.tmAveCharWidth = advance(U'x');
    m.tmMaxCharWidth = face_->file.widestAdvance + (bold_ ? 1 : 0);
    m.tmWeight = bold_ ? 700 : face_->file.weight;
    m.tmItalic = italic_;
    m.tmCharSet = 0;
    return m;
}

Size Font::dialogBaseUnits() const {
    int total = 0;
    for (char32_t c = U'A'; c <= U'Z'; ++c)
        total += advance(c) + advance(c + (U'a' - U'A'));
    // The sum covers 52 letters, and adding 26 before dividing rounds half up: a total of 390
    // averages 7.5 and gives 8.
    return {(total + 26) / 52, face_->file.height};
}

} // namespace platform
