// An italic copy of a device context's current font, for the logo's "Member".
#pragma once

#include "platform/drawing/DeviceContext.h"
#include "platform/drawing/Font.h"

namespace mero {

// Same face, height, weight and character set as the current font, italic.
platform::Font makeItalicFont(const platform::DeviceContext& dc);

} // namespace mero
