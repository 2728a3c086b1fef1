// The labels' lettering: the system font's glyph file of resources/fonts, read directly.
#pragma once

#include "Picture.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace contactsheet {

class LabelFont {
public:
    explicit LabelFont(const std::filesystem::path& glyphFile);

    int width(std::string_view text) const;
    void draw(Picture& sheet, int x, int y, std::string_view text, std::uint32_t colour) const;
    int height() const { return height_; }

private:
    std::map<char32_t, std::vector<std::string>> glyphs_;
    int height_ = 16;
};

} // namespace contactsheet
