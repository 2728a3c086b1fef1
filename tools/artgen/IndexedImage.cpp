// Drawing operations on palette-index pictures.
#include "IndexedImage.h"

#include <cstdlib>

namespace artgen {

// A zero or negative w or h draws nothing, and pixels outside the image are dropped by set.
void IndexedImage::fillRect(int x, int y, int w, int h, std::uint8_t colour) {
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column)
            set(column, row, colour);
}

// Draws four one-pixel strips that share the corner pixels; with w or h of 1 the strips coincide.
void IndexedImage::frameRect(int x, int y, int w, int h, std::uint8_t colour) {
    fillRect(x, y, w, 1, colour);
    fillRect(x, y + h - 1, w, 1, colour);
    fillRect(x, y, 1, h, colour);
    fillRect(x + w - 1, y, 1, h, colour);
}

// Integer Bresenham line that includes both endpoints and works in every direction. For example,
// (0,0) to (3,1) sets (0,0), (1,0), (2,1) and (3,1).
void IndexedImage::line(int x0, int y0, int x1, int y1, std::uint8_t colour) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        set(x0, y0, colour);
        if (x0 == x1 && y0 == y1)
            return;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x0 += sx;
        }
        if (doubled <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

// Transparent source pixels leave the destination unchanged, and parts falling outside this image
// are clipped by set.
void IndexedImage::draw(const IndexedImage& picture, int x, int y) {
    for (int row = 0; row < picture.height; ++row)
        for (int column = 0; column < picture.width; ++column)
            if (const auto colour = picture.at(column, row); colour != Transparent)
                set(x + column, y + row, colour);
}

// Both images use the same coordinates. Pixels outside source are skipped, and those outside this
// image are dropped by set.
void IndexedImage::copyArea(const IndexedImage& source, int x, int y, int w, int h) {
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column)
            if (source.contains(column, row))
                set(column, row, source.at(column, row));
}

void IndexedImage::replaceColour(std::uint8_t from, std::uint8_t to) {
    for (auto& pixel : pixels)
        if (pixel == from)
            pixel = to;
}

// The result starts transparent, but every pixel is overwritten.
IndexedImage rotated180(const IndexedImage& image) {
    IndexedImage result(image.width, image.height);
    for (int row = 0; row < image.height; ++row)
        for (int column = 0; column < image.width; ++column)
            result.set(image.width - 1 - column, image.height - 1 - row, image.at(column, row));
    return result;
}

IndexedImage mirrored(const IndexedImage& image) {
    IndexedImage result(image.width, image.height);
    for (int row = 0; row < image.height; ++row)
        for (int column = 0; column < image.width; ++column)
            result.set(image.width - 1 - column, row, image.at(column, row));
    return result;
}

// Nearest-neighbour enlargement: each source pixel becomes a factor × factor block.
IndexedImage scaled(const IndexedImage& image, int factor) {
    IndexedImage result(image.width * factor, image.height * factor);
    for (int row = 0; row < result.height; ++row)
        for (int column = 0; column < result.width; ++column)
            result.set(column, row, image.at(column / factor, row / factor));
    return result;
}

} // namespace artgen
