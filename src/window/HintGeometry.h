// The hint window's outer size and, when no usable place is saved, its default place just
// right of the foundations: arithmetic only, measured elsewhere.
#pragma once

#include "records/RecordsFile.h"
#include "window/Layout.h"

#include <cstdint>
#include <string_view>

namespace mero {

// The 26 character cells of one row as the fixed font measures them: the row "A" to "K" and
// one NUL.
inline constexpr std::string_view HintReferenceText{"A 2 3 4 5 6 7 8 910 J Q K\0", 26};

// A saved coordinate of 0, or of 10000 and above (a negative place stored unsigned), is no
// place at all.
inline constexpr std::uint16_t HintPlaceLimit = 10000;

struct HintGeometryMetrics {
    TextExtent rowText;    // extent of HintReferenceText in the system fixed font
    int captionHeight = 0; // SM_CYSIZE
};

// Sets hintWidth and hintHeight, and replaces a saved place that is no place by the default.
void applyHintGeometry(Layout& layout, Settings& settings, const HintGeometryMetrics& metrics);

} // namespace mero
