// The fly-back of a refused card: the line home sampled every 62 points, then replayed one
// posted message per step, each a display frame after the last.
#include "platform/Application.h"
#include "window/CommandIds.h"
#include "window/TableWindow.h"

namespace mero {

void TableWindow::samplePoint(int x, int y) {
    ++drag_.sampleCounter;
    if (drag_.sampleCounter > FlyBackSampleLength) {
        drag_.sampleCounter = 1;
        if (drag_.sampleIndex < FlyBackSampleCount) {
            ++drag_.sampleIndex;
        }
    }
    // Every point overwrites the sample being filled: each keeps the last point it was given.
    drag_.samples[drag_.sampleIndex] = {x, y};
}

void TableWindow::flyBackStep() {
    // Only a fly-back of ours posts this; a step without one would draw images that are gone.
    if (!drag_.flyingBack) {
        return;
    }
    if (drag_.sampleIndex > 0) {
        const platform::Point sample = drag_.samples[drag_.sampleIndex];
        moveDragImage(sample.x, sample.y);
        --drag_.sampleIndex;
        // Each step stays on the display for a frame, the last sample's too, so that the card
        // is seen flying home rather than jumping there.
        platform::Application::current().postMessageAfterFrame(*this, FlyBackStepMessage);
        return;
    }
    moveDragImage(drag_.startX, drag_.startY);
    endDrag();
}

void TableWindow::endDrag() {
    setDrawingCover(nullptr);
    drag_.cardImage = platform::Bitmap{};
    drag_.saveUnder = platform::Bitmap{};
    clearSelection(false);
    drag_.dragging = false;
    drag_.flyingBack = false;
}

} // namespace mero
