// Writes a bitmap as an RGB PNG file (for snapshots and for looking at what was drawn).
#pragma once

#include "platform/drawing/Bitmap.h"

#include <string>

namespace platform {

// A file that cannot be written throws std::runtime_error naming the path.
void writePng(const Bitmap& bitmap, const std::string& path);

} // namespace platform
