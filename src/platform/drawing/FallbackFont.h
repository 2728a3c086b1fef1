// The glyphs drawn for characters our two bitmap fonts lack: GNU Unifont's, embedded for the
// blocks names are written in, set on our fonts' baseline and thickened to their two-pixel
// stems.
#pragma once

#include "platform/resources/FontFile.h"

#include <cstdint>
#include <span>

namespace platform {

// Parses fallback records (see FallbackGlyphRecords.h) into 16-pixel cells with the baseline
// under row 12; a record cut short ends the glyphs.
FontFile parseFallbackGlyphs(std::span<const std::uint8_t> records);

// The embedded fallback glyphs, parsed once.
const FontFile& fallbackGlyphs();

} // namespace platform
