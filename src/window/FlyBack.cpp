// The fly-back of a refused card: the line home sampled every 62 points, then replayed one
// posted message per step.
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
    }
    if (drag.sampleIndex >= 1) {
        platform::Application::current().postMessage(*this, FlyBackStepMessage);
        return;
    }
    moveDragImage(drag.startX, drag.startY);
    drag.cardImage = platform::Bitmap{};
    drag.saveUnder = platform::Bitmap{};
    clearSelection(false);
    drag.dragging = false;
    drag.flyingBack = false;
}

} // namespace mero
