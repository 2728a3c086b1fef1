// Windows ICO and CUR files turned into an image, a mask and a hot spot.
#pragma once

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Geometry.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// Drawn as the screen AND mask, then XOR image: the mask is white where the screen shows
// through and black where the image covers it; the image is normally black where the mask
// is white (any other colour there inverts the screen, as the format intends).
struct IconImage {
    Bitmap image;
    Bitmap mask;
    Point hotSpot;
};

// Of several images in one file the one nearest 32 x 32 with the most colours is taken.
// An icon's hot spot is its centre; a cursor's comes from the file. A damaged file throws
// std::runtime_error saying what is wrong.
IconImage decodeIcon(std::span<const std::uint8_t> file);
IconImage decodeCursor(std::span<const std::uint8_t> file);

IconImage loadIcon(std::string_view name);
IconImage loadCursorImage(std::string_view name);

} // namespace platform
