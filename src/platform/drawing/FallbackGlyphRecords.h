// The fallback glyphs' records, generated at build time from GNU Unifont's hex source
// (cmake/FallbackGlyphs.cmake): for each glyph its code point (two bytes, high first), its
// width in pixels (8 or 16) and its 16 rows, one bit a pixel, leftmost pixel in the high bit.
#pragma once

#include <cstdint>
#include <span>

namespace platform::detail {

std::span<const std::uint8_t> fallbackGlyphRecords();

} // namespace platform::detail
