// A 32-bit pixel surface stored row by row, top row first.
#include "platform/drawing/Bitmap.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {

// Both sizes must be positive, otherwise both become 0: Bitmap(5, 0) is 0 x 0 and holds no pixels.
Bitmap::Bitmap(int width, int height, Color fill)
    : width_(width > 0 && height > 0 ? width : 0), height_(width > 0 && height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : width_(std::exchange(other.width_, 0)), height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_)) {
    // A moved-from vector's contents are unspecified; clearing it keeps the source a consistent 0
    // x 0 bitmap.
    other.pixels_.clear();
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    // Self-move would otherwise zero the sizes and leave the pixels mismatched.
    if (this != &other) {
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        pixels_ = std::move(other.pixels_);
        other.pixels_.clear();
    }
    return *this;
}

// The only way to copy, since the copy constructor is deleted; the pixel vector is copied whole.
Bitmap Bitmap::clone() const {
    Bitmap copy;
    copy.width_ = width_;
    copy.height_ = height_;
    copy.pixels_ = pixels_;
    return copy;
}

// Aborting rather than throwing: a bad coordinate is treated as a programming error, reported with
// its position.
void Bitmap::checkPixel(int x, int y) const {
    if (!containsPixel(x, y)) {
        std::fprintf(stderr, "platform::Bitmap: pixel (%d, %d) outside a %d x %d bitmap\n", x, y,
                     width_, height_);
        std::abort();
    }
}

Color Bitmap::pixel(int x, int y) const {
    checkPixel(x, y);
    // Row-major: pixel (x, y) lies at y * width + x.
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Bitmap::setPixel(int x, int y, Color c) {
    checkPixel(x, y);
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = c;
}

void Bitmap::fill(Color c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
}

std::span<Color> Bitmap::row(int y) {
    // Checking column 0 validates y; on an empty bitmap every row aborts, as no pixel is
    // contained.
    checkPixel(0, y);
    return std::span<Color>(pixels_).subspan(static_cast<std::size_t>(y) * width_, width_);
}

std::span<const Color> Bitmap::row(int y) const {
    checkPixel(0, y);
    // Same check as the mutable row; the span is read-only.
    return std::span<const Color>(pixels_).subspan(static_cast<std::size_t>(y) * width_, width_);
}

} // namespace platform
