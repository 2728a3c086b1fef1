// The fly-back of a refused card: the line home sampled every 62 points, then replayed one
// posted message per step, each a display frame after the last.
#include "platform/Application.h"
#include "window/CommandIds.h"
#include "window/TableWindow.h"

namespace mero {

void TableWindow::samplePoint(int x, int y) {
    ++drag.sampleCounter;
    if (drag.sampleCounter > FlyBackSampleLength) {
        drag.sampleCounter = 1;
        if (drag.sampleIndex < FlyBackSampleCount) {
            ++drag.sampleIndex;
        }
    }
    // Every point overwrites the sample being filled: each keeps the last point it was given.
    drag.samples[drag.sampleIndex] = {x, y};
}

void TableWindow::flyBackStep() {
    // Only a fly-back of ours posts this; a step without one would draw images that are gone.
    if (!drag.flyingBack) {
        return;
    }
    if (drag.sampleIndex > 0) {
        const platform::Point sample = drag.samples[drag.sampleIndex];
        moveDragImage(sample.x, sample.y);
        --drag.sampleIndex;
        // Each step stays on the display for a frame, the last sample's too, so that the card
        // is seen flying home rather than jumping there.
        platform::Application::current().postMessageAfterFrame(*this, FlyBackStepMessage);
        return;
    }
    moveDragImage(drag.startX, drag.startY);
    endDrag();
}

void TableWindow::endDrag() {
    setDrawingCover(nullptr);
    drag.cardImage = platform::Bitmap{};
    drag.saveUnder = platform::Bitmap{};
    clearSelection(false);
    drag.dragging = false;
    drag.flyingBack = false;
}

} // namespace mero
