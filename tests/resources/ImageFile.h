// A small reader for the resource images under test: the headers and palette indices of
// BMP files and of the single image in an ICO or CUR file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace resourcetest {

struct ImageFile {
    int width = 0, height = 0, bitsPerPixel = 0;
    bool topDown = false;
    std::uint32_t compression = 0;
    std::vector<std::array<std::uint8_t, 3>> colours; // red, green, blue
    std::vector<std::uint8_t> indices;                // row by row from the top
    std::vector<bool> transparent;                    // icons and cursors: the AND mask
    int iconType = 0, hotSpotX = 0, hotSpotY = 0, directoryColourCount = 0;

    std::uint8_t index(int x, int y) const {
        return indices[static_cast<std::size_t>(y) * width + x];
    }
    std::array<std::uint8_t, 3> colour(int x, int y) const { return colours.at(index(x, y)); }
};

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file);

// Both throw std::runtime_error when the file is not what it claims to be.
ImageFile readBmp(const std::filesystem::path& file);
ImageFile readIconOrCursor(const std::filesystem::path& file);

std::filesystem::path resourcesDir();

} // namespace resourcetest
