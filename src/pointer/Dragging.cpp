// The moves that carry a dragged card and the release that drops it on a pile or sends it
// flying back.
#include "game/FoundationRule.h"
#include "platform/Application.h"
#include "platform/Cursor.h"
#include "platform/LineDda.h"
#include "pointer/HitTest.h"
#include "window/CommandIds.h"
#include "window/TableWindow.h"

namespace mero {

namespace {

// Where the image's next fly-back sample starts: one more than a full sample, so that the
// first point of the line opens sample 1.
constexpr std::uint16_t FreshSampleCounter = FlyBackSampleLength + 1;

} // namespace

void TableWindow::onDragMouseMove(platform::Point p) {
    if (!drag.dragging || drag.flyingBack || reminders.flashing) {
        return;
    }
    moveDragImage(p.x - drag.grabX, p.y - drag.grabY);
}

void TableWindow::onDragButtonUp() {
    if (!drag.dragging || drag.flyingBack || reminders.flashing) {
        return;
    }
    // The arrow whatever the Hand Cursor option: the hand belongs to the drag alone.
    setCursor(platform::Cursor::arrow());
    releaseCapture();
    if (tryDrop()) {
        setDrawingCover(nullptr);
        drag.cardImage = platform::Bitmap{};
        drag.saveUnder = platform::Bitmap{};
        clearSelection(false);
        drag.dragging = false;
        drag.flyingBack = false;
        checkEndOfGame();
        return;
    }
    drag.sampleCounter = FreshSampleCounter;
    drag.sampleIndex = 0;
    platform::lineDda(drag.startX, drag.startY, drag.imageX, drag.imageY,
                      [this](int x, int y) { samplePoint(x, y); });
    drag.flyingBack = true;
    platform::Application::current().postMessage(*this, FlyBackStepMessage);
}

bool TableWindow::tryDrop() {
    const platform::Rect probe{drag.imageX, drag.imageY, drag.imageX + CardWidth,
                               drag.imageY + CardHeight};
    // The card moves, the image snaps onto its new slot, and the move can be taken back.
    const auto land = [this](Pile& source, Pile& target) {
        pushCard(target, topSlot(source).card);
        moveDragImage(topSlot(target).x, topSlot(target).y);
        --source.count;
        recordMove(source, target);
        reminderGiven = false;
        return true;
    };
    if (const int w = hitWastePile(probe); w != 0) {
        // Waste piles take only the upturned card; a waste card over one is not tried on the
        // foundations either.
        if (table.selection != UpturnedSelected) {
            return false;
        }
        return land(table.upturned, table.wastePile(w));
    }
    const int f = hitFoundation(probe);
    if (f == 0 || isFull(table, f)) {
        return false;
    }
    Pile& source = *table.selectedPile;
    if (topSlot(source).rank != nextNeeded(table, f)) {
        return false;
    }
    return land(source, table.foundation(f));
}

} // namespace mero
