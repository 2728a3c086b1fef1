// Writes a window's framed picture as PNG when MERO_PICTURE_DIR names a folder, so the look
// can be checked by eye; does nothing otherwise.
#pragma once

#include "platform/drawing/FramedPicture.h"
#include "platform/drawing/PngWriter.h"
#include "platform/headless/Harness.h"

#include <cstdlib>
#include <string>

namespace platform::testing {

inline void keepPicture(headless::Harness& harness, Window& window, const std::string& name) {
    const char* folder = std::getenv("MERO_PICTURE_DIR");
    if (!folder || !*folder) {
        return;
    }
    harness.settle();
    writePng(framedPicture(window, harness.contentPicture(window)),
             std::string(folder) + "/" + name + ".png");
}

} // namespace platform::testing
