// A true-colour picture for the contact sheet, and the decoders of the resource files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace contactsheet {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels; // 0xAARRGGBB; alpha 0 is transparent

    Picture() = default;
    Picture(int w, int h, std::uint32_t fill)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void set(int x, int y, std::uint32_t colour) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[static_cast<std::size_t>(y) * width + x] = colour;
    }
    // Draws picture magnified by scale; transparent pixels leave the sheet as it is.
    void draw(const Picture& picture, int x, int y, int scale);
};

// A BMP file, or the image of a one-image ICO or CUR; throws on anything else.
Picture decodeImageFile(const std::filesystem::path& file);

void writePng(const Picture& picture, const std::filesystem::path& file);

} // namespace contactsheet
