// The eight card backs "BACK1A" .. "BACK1H", each a different pattern.
#pragma once

#include "IndexedImage.h"

namespace artgen {

inline constexpr int BackCount = 8;

// Back 0 .. 7, i.e. "BACK1A" .. "BACK1H".
IndexedImage drawCardBack(int back);

} // namespace artgen
