// Line layout of drawText: prefixes, tabs, line breaks and word wrapping.
#include "platform/drawing/TextLayout.h"

#include "platform/drawing/TextFormat.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

constexpr char32_t Replacement = 0xFFFD;

struct Marked {
    char32_t code;
    bool underlined;
};

// One character of text from byte i on, and the bytes it takes; a bad byte is U+FFFD alone.
struct Decoded {
    char32_t code;
    std::size_t length;
};

Decoded decodeAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    char32_t code = length == 1   ? lead
                    : length == 2 ? lead & 0x1F
                    : length == 3 ? lead & 0x0F
                                  : lead & 0x07;
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        valid = (next & 0xC0) == 0x80;
        code = (code << 6) | (next & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (valid && (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
        valid = false;
    if (!valid)
        return {Replacement, 1};
    return {code, static_cast<std::size_t>(length)};
}

// The characters of text, each marked when a prefix underlines it; the prefixes themselves
// go, and "&&" is one ampersand.
void markPrefixes(std::string_view text, bool prefixes, std::vector<Marked>& out) {
    out.clear();
    bool underlineNext = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const Decoded c = decodeAt(text, i);
        i += c.length;
        if (prefixes && c.code == U'&' && !underlineNext) {
            if (i < text.size() && text[i] == '&') {
                out.push_back({U'&', false});
                ++i;
            } else {
                underlineNext = true;
            }
            continue;
        }
        out.push_back({c.code, underlineNext});
        underlineNext = false;
    }
}

bool isRightToLeft(char32_t c) {
    return c >= 0x0590 && c <= 0x05FF; // Hebrew
}

// Spaces and signs take the direction of the letters around them; letters and digits of
// left-to-right scripts keep their own.
bool takesItsNeighboursDirection(char32_t c) {
    return c == U' ' || (c < 0x80 && !std::isalnum(static_cast<unsigned char>(c))) ||
           (c >= 0x2000 && c <= 0x206F);
}

// Hebrew reads from right to left: each run of its letters, with the spaces and signs between
// two of them, is drawn mirrored in the room the run takes, so a name reads as it was typed.
void mirrorRightToLeftRuns(const Font& font, TextLine& line) {
    auto& chars = line.chars;
    std::size_t at = 0;
    while (at < chars.size()) {
        if (!isRightToLeft(chars[at].code)) {
            ++at;
            continue;
        }
        std::size_t end = at + 1; // past the run's last right-to-left letter
        for (std::size_t next = end; next < chars.size(); ++next) {
            if (isRightToLeft(chars[next].code))
                end = next + 1;
            else if (!takesItsNeighboursDirection(chars[next].code))
                break;
        }
        const int left = chars[at].x;
        const int right = chars[end - 1].x + font.advance(chars[end - 1].code);
        for (std::size_t i = at; i < end; ++i)
            chars[i].x = left + right - chars[i].x - font.advance(chars[i].code);
        at = end;
    }
}

class LineBuilder {
public:
    LineBuilder(const Font& font, unsigned format) : font_(font), format_(format) {
        tabStop_ = 8 * font.metrics().tmAveCharWidth;
    }

    int advanceAt(const Marked& c, int x) const {
        if (c.code == U'\t' && (format_ & dt::ExpandTabs) != 0 && tabStop_ > 0)
            return (x / tabStop_ + 1) * tabStop_ - x;
        return font_.advance(c.code);
    }

    // Width of the pieces [begin, end) if they started a line at x = 0.
    int widthOf(const std::vector<Marked>& chars, std::size_t begin, std::size_t end) const {
        int x = 0;
        for (std::size_t i = begin; i < end; ++i)
            x += advanceAt(chars[i], x);
        return x;
    }

    void make(const std::vector<Marked>& chars, std::size_t begin, std::size_t end,
              TextLine& line) const {
        line.chars.clear();
        line.chars.reserve(end - begin);
        int x = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const bool tab = chars[i].code == U'\t' && (format_ & dt::ExpandTabs) != 0;
            if (!tab)
                line.chars.push_back({chars[i].code, chars[i].underlined, x});
            x += advanceAt(chars[i], x);
        }
        line.width = x > 0 ? x + font_.overhang() : 0;
        mirrorRightToLeftRuns(font_, line);
    }

private:
    const Font& font_;
    unsigned format_;
    int tabStop_ = 0;
};

// The lines of a layout, written over those the vector already holds so that their room is
// used again.
class LineSink {
public:
    explicit LineSink(std::vector<TextLine>& lines) : lines_(lines) {}
    TextLine& next() {
        if (used_ == lines_.size())
            lines_.emplace_back();
        return lines_[used_++];
    }
    void finish() { lines_.resize(used_); }

private:
    std::vector<TextLine>& lines_;
    std::size_t used_ = 0;
};

// Splits one paragraph at spaces so that each line fits in width where a line can.
void wrapParagraph(const LineBuilder& builder, const std::vector<Marked>& chars, std::size_t begin,
                   std::size_t end, int width, LineSink& lines) {
    std::size_t lineStart = begin;
    while (true) {
        std::size_t lineEnd = lineStart; // end of the last word that fits
        std::size_t scan = lineStart;
        while (scan < end) {
            std::size_t wordEnd = scan;
            while (wordEnd < end && chars[wordEnd].code == U' ')
                ++wordEnd;
            while (wordEnd < end && chars[wordEnd].code != U' ')
                ++wordEnd;
            if (lineEnd != lineStart && builder.widthOf(chars, lineStart, wordEnd) > width)
                break;
            lineEnd = wordEnd;
            scan = wordEnd;
        }
        builder.make(chars, lineStart, lineEnd, lines.next());
        std::size_t next = lineEnd;
        while (next < end && chars[next].code == U' ')
            ++next;
        if (next >= end)
            return;
        lineStart = next;
    }
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // Never more characters than bytes: one allocation, not one for each doubling.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const Decoded c = decodeAt(text, i);
        out.push_back(c.code);
        i += c.length;
    }
    return out;
}

int measureText(const Font& font, std::u32string_view text) {
    int width = 0;
    for (char32_t c : text)
        width += font.advance(c);
    return width > 0 ? width + font.overhang() : 0;
}

void layoutText(const Font& font, std::string_view text, unsigned format, int wrapWidth,
                std::vector<TextLine>& into) {
    // The characters of the text being laid out, kept for the room they take.
    thread_local std::vector<Marked> chars;
    markPrefixes(text, (format & dt::NoPrefix) == 0, chars);
    const LineBuilder builder(font, format);
    LineSink lines(into);
    if ((format & dt::SingleLine) != 0) {
        builder.make(chars, 0, chars.size(), lines.next());
        lines.finish();
        return;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t end = start;
        while (end < chars.size() && chars[end].code != U'\n')
            ++end;
        std::size_t contentEnd = end;
        if (contentEnd > start && chars[contentEnd - 1].code == U'\r')
            --contentEnd;
        if ((format & dt::WordBreak) != 0 && contentEnd > start)
            wrapParagraph(builder, chars, start, contentEnd, wrapWidth, lines);
        else
            builder.make(chars, start, contentEnd, lines.next());
        if (end >= chars.size())
            break;
        start = end + 1;
    }
    lines.finish();
}

std::vector<TextLine> layoutText(const Font& font, std::string_view text, unsigned format,
                                 int wrapWidth) {
    std::vector<TextLine> lines;
    layoutText(font, text, format, wrapWidth, lines);
    return lines;
}

} // namespace platform
