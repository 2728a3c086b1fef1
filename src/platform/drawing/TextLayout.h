// Text turned into lines of characters for drawing: UTF-8 decoding, prefix underlines, tab
// expansion and word wrapping, measured in one font.
#pragma once

#include "platform/drawing/Font.h"

#include <string_view>
#include <vector>

namespace platform {

struct LaidOutChar {
    char32_t code = 0;
    bool underlined = false;
    int x = 0; // from the line's left edge
};

struct TextLine {
    std::vector<LaidOutChar> chars;
    int width = 0; // advances plus the font's overhang; 0 for an empty line
};

// Malformed UTF-8 turns into U+FFFD, one for each bad byte, never a failure.
std::u32string decodeUtf8(std::string_view text);

// The width of the characters drawn side by side, overhang included.
int measureText(const Font& font, std::u32string_view text);

// Lays text out as DeviceContext::drawText would (dt:: flags): prefixes unless dt::NoPrefix,
// line breaks unless dt::SingleLine, wrapping at spaces within wrapWidth with dt::WordBreak
// (a word longer than the width keeps a line of its own), tabs with dt::ExpandTabs.
std::vector<TextLine> layoutText(const Font& font, std::string_view text, unsigned format,
                                 int wrapWidth);
// The same into `lines`, using the room its lines already have: a text drawn again and again
// (the clock's) is laid out without asking for memory.
void layoutText(const Font& font, std::string_view text, unsigned format, int wrapWidth,
                std::vector<TextLine>& lines);

} // namespace platform
