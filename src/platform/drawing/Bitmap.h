// A 32-bit pixel surface: the target and source of every drawing operation.
#pragma once

#include "platform/drawing/Color.h"
#include "platform/drawing/Geometry.h"
#include "platform/drawing/PictureMemory.h"

#include <span>
#include <vector>

namespace platform {

class Bitmap {
public:
    Bitmap() = default;
    // Negative sizes make an empty bitmap.
    Bitmap(int width, int height, Color fill = colors::Black);

    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    // Copies are rare and costly, so they are spelled out with clone().
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    Bitmap clone() const;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    bool isEmpty() const { return width_ == 0 || height_ == 0; }
    bool containsPixel(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // A coordinate outside the bitmap is a programming error and aborts with its position.
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color c);
    void fill(Color c);

    // Row y from left to right (top row 0).
    std::span<Color> row(int y);
    std::span<const Color> row(int y) const;

    friend bool operator==(const Bitmap& a, const Bitmap& b) {
        return a.width_ == b.width_ && a.height_ == b.height_ && a.pixels_ == b.pixels_;
    }

private:
    void checkPixel(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Color, PictureAllocator<Color>> pixels_;
};

} // namespace platform
