// Windows BMP, ICO and CUR files written byte by byte: BITMAPINFOHEADER, BI_RGB,
// bottom-up rows, with colour tables.
#pragma once

#include "IndexedImage.h"
#include "StandardPalette.h"

#include <cstdint>
#include <vector>

namespace artgen {

using Bytes = std::vector<std::uint8_t>;

// A BMP of 1 or 4 bits per pixel; every pixel must index into colours.
Bytes encodeBmp(const IndexedImage& image, const std::vector<Rgb>& colours, int bitsPerPixel);

// A one-image ICO (16 or 2 colours); transparent pixels go into the AND mask.
Bytes encodeIcon(const IndexedImage& image, const std::vector<Rgb>& colours, int bitsPerPixel);

// A one-image CUR of two colours with its hot spot.
Bytes encodeCursor(const IndexedImage& image, const std::vector<Rgb>& colours, int hotSpotX,
                   int hotSpotY);

} // namespace artgen
