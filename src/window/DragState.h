// The state of a dragged card and of its fly-back: the two images and the sampled way home.
#pragma once

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Geometry.h"
#include "platform/windows/DrawingCover.h"

#include <array>
#include <cstdint>

namespace mero {

inline constexpr int FlyBackSampleCount = 25;
// Points of the line that fall into one fly-back sample: one step home covers this many.
inline constexpr int FlyBackSampleLength = 62;

// While a card is dragged it covers the table window's drawing: whatever else draws there
// (a back change, a clock tick, a repaint) goes into the save-under where the image lies.
struct DragState final : platform::DrawingCover {
    bool dragging = false;   // a drag or its fly-back is in progress
    bool flyingBack = false; // the image is flying back
    // What the table shows under the image at its current place, without the image. An
    // empty bitmap means none (outside a drag).
    platform::Bitmap saveUnder;
    // The dragged card as the screen showed it when the drag began.
    platform::Bitmap cardImage;
    std::int16_t startX = 0; // the card's place when the drag began; the fly-back ends here
    std::int16_t startY = 0;
    std::int16_t imageX = 0; // current top-left corner of the image
    std::int16_t imageY = 0;
    std::int16_t grabX = 0; // press position minus the card's position
    std::int16_t grabY = 0;
    std::uint16_t sampleCounter = 0; // points counted into the current sample
    std::uint16_t sampleIndex = 0;   // sample being filled, later the next one to replay
    // Numbered 1 … 25; entry 0 is unused.
    std::array<platform::Point, FlyBackSampleCount + 1> samples{};

    platform::Rect lift(platform::Bitmap& clientSurface) override;
    platform::Rect layAgain(platform::Bitmap& clientSurface) override;
};

} // namespace mero
