// The fish button's face: its picture framed in black with a raised or pressed bevel.
#pragma once

#include "platform/drawing/DeviceContext.h"
#include "platform/drawing/Geometry.h"

#include <string_view>

namespace mero {

inline constexpr const char* FishPicture = "IXOYEBMP";
inline constexpr const char* PressedFishPicture = "RIXOYEBMP";

enum class FaceState { Raised, Pressed };

// Draws the bitmap of that name at its own size in the top-left corner of client (taken from
// its fourth row on a small screen), the black frame round client, and the bevel: white over
// grey when raised, grey with two light grey corner pixels when pressed.
void drawButtonFace(platform::DeviceContext& dc, const platform::Rect& client,
                    std::string_view bitmapName, FaceState state);

} // namespace mero
