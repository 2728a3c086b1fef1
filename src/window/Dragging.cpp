// The moves that carry a dragged card and the release that drops it on a pile or sends it
// flying back.
#include "game/Rules.h"
#include "platform/Application.h"
#include "platform/drawing/LineDda.h"
#include "platform/windows/Cursor.h"
#include "window/CommandIds.h"
#include "window/HitTest.h"
#include "window/TableWindow.h"

namespace mero {

namespace {

// Where the image's next fly-back sample starts: one more than a full sample, so that the
// first point of the line opens sample 1.
constexpr std::uint16_t FreshSampleCounter = FlyBackSampleLength + 1;

} // namespace

void TableWindow::onDragMouseMove(platform::Point p) {
    if (!drag_.dragging || drag_.flyingBack || flashing_) {
        return;
    }
    moveDragImage(p.x - drag_.grabX, p.y - drag_.grabY);
}

void TableWindow::onDragButtonUp() {
    if (!drag_.dragging || drag_.flyingBack || flashing_) {
        return;
    }
    // The arrow whatever the Hand Cursor option: the hand belongs to the drag alone.
    setCursor(platform::Cursor::arrow());
    releaseCapture();
    if (tryDrop()) {
        endDrag();
        checkEndOfGame();
        return;
    }
    drag_.sampleCounter = FreshSampleCounter;
    drag_.sampleIndex = 0;
    platform::lineDda(drag_.startX, drag_.startY, drag_.imageX, drag_.imageY,
                      [this](int x, int y) { samplePoint(x, y); });
    drag_.flyingBack = true;
    platform::Application::current().postMessage(*this, FlyBackStepMessage);
}

bool TableWindow::tryDrop() {
    const platform::Rect probe{drag_.imageX, drag_.imageY, drag_.imageX + CardWidth,
                               drag_.imageY + CardHeight};
    if (!game().selection) {
        return false;
    }
    // Waste piles take only the upturned card; a waste card over one is not tried on the
    // foundations either.
    const int w = hitWastePile(probe);
    const int f = w == 0 ? hitFoundation(probe) : 0;
    if (w == 0 && f == 0) {
        return false;
    }
    // Made, the move snaps the image onto its new slot (showMove).
    const Move move{*game().selection, w != 0 ? wastePileId(w) : foundationId(f)};
    return controller_.move(move).allowed();
}

} // namespace mero
