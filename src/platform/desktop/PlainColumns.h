// The plain right-hand part of a band of pixels: most of a large window's table is one colour,
// and an X server fills a rectangle of it from a few bytes where the pixels would be megabytes
// through the socket.
#pragma once

#include <cstdint>
#include <span>

namespace platform::desktop {

// The first column from which every row of the band (`width` pixels each, row after row) is
// the colour of its top right pixel; `width` when the right-most column is not all that colour.
int plainColumnsFrom(std::span<const std::uint32_t> band, int width, int height);

// Keeps the first `keep` pixels of each row, row after row from the start of `band`.
void keepLeftColumns(std::span<std::uint32_t> band, int width, int height, int keep);

} // namespace platform::desktop
