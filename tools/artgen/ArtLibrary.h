// The hand-drawn pixel art of tools/artgen/art/: named grids of characters, one per
// pixel, read through the legend that maps characters to palette colours.
#pragma once

#include "IndexedImage.h"

#include <filesystem>
#include <map>
#include <string>

namespace artgen {

class ArtLibrary {
public:
    // Reads legend.txt and every other .txt file of the folder; throws with the file and
    // line on a malformed grid or a character the legend does not know.
    explicit ArtLibrary(const std::filesystem::path& folder);

    // The grid of that name; throws naming it when there is none.
    const IndexedImage& grid(const std::string& name) const;

    // Grid characters that stand for colours a picture chooses (a court figure's robe),
    // kept as these marker indices until the picture replaces them.
    static constexpr std::uint8_t FirstRole = 16;

private:
    std::map<char, std::uint8_t> legend_;
    std::map<std::string, IndexedImage> grids_;

    void readLegend(const std::filesystem::path& file);
    void readGrids(const std::filesystem::path& file);
};

} // namespace artgen
