// Writes a bitmap as an RGB PNG file with its image data stored, not compressed: for builds
// without a compression library (the WebAssembly build's snapshots).
#pragma once

#include "platform/drawing/Bitmap.h"

#include <string>

namespace platform {

// A file that cannot be written throws std::runtime_error naming the path.
void writeStoredPng(const Bitmap& bitmap, const std::string& path);

} // namespace platform
