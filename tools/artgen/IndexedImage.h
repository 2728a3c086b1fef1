// A picture of palette indices, the drawing surface of the generator, with the few
// operations the artwork needs.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

// Index marking a pixel that lets the surface below show through (icons, overlays).
inline constexpr std::uint8_t Transparent = 255;

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    IndexedImage() = default;
    IndexedImage(int w, int h, std::uint8_t fill = Transparent)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void set(int x, int y, std::uint8_t colour) {
        if (contains(x, y))
            pixels[static_cast<std::size_t>(y) * width + x] = colour;
    }

    void fillRect(int x, int y, int w, int h, std::uint8_t colour);
    // A one-pixel outline of the rectangle x, y, w, h.
    void frameRect(int x, int y, int w, int h, std::uint8_t colour);
    void line(int x0, int y0, int x1, int y1, std::uint8_t colour);
    // Copies every non-transparent pixel of picture with its top-left corner at (x, y).
    void draw(const IndexedImage& picture, int x, int y);
    // Copies the rectangle x, y, w, h of source into the same place of this image.
    void copyArea(const IndexedImage& source, int x, int y, int w, int h);
    void replaceColour(std::uint8_t from, std::uint8_t to);
};

IndexedImage rotated180(const IndexedImage& image);
IndexedImage mirrored(const IndexedImage& image);
IndexedImage scaled(const IndexedImage& image, int factor);

} // namespace artgen
