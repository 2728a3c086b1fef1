// Windows BMP files (BITMAPINFOHEADER, uncompressed) turned into colour bitmaps.
#pragma once

#include "platform/drawing/Bitmap.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// Decodes 1, 4, 8, 24 and 32 bits per pixel, bottom-up or top-down. Colour-table images are
// stored with their table applied, so a two-colour image is black (or red) on white as its
// table says. A damaged or unsupported file throws std::runtime_error saying what is wrong.
Bitmap decodeBmp(std::span<const std::uint8_t> file);

// The embedded bitmap resource of that name or number; a missing one throws as findResource.
Bitmap loadBitmap(std::string_view name);
Bitmap loadBitmap(int number);

} // namespace platform
