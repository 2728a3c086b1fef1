// The right button: a foundation's counting sequence, or its row in the hint window.
#include "game/Rules.h"
#include "hints/HintWindow.h"
#include "hints/PileInfoDialog.h"
#include "platform/windows/MessageBox.h"
#include "window/TableWindow.h"

namespace mero {

namespace {

constexpr const char* PileFullText = "This pile is full!";
constexpr const char* PileFullCaption = "For your information";

platform::Rect pointProbe(int x, int y) {
    return {x, y, x + 1, y + 1};
}

bool hintWindowOpen(const TableWindow& window) {
    return window.hintWindow() != nullptr && window.hintWindow()->isCreated();
}

} // namespace

int TableWindow::foundationToExplain(int x, int y) {
    const int f = hitFoundation(pointProbe(x, y));
    if (f != 0 && isFoundationFull(game(), f)) {
        platform::messageBox(this, PileFullText, PileFullCaption, platform::MB_ICONEXCLAMATION);
        return 0;
    }
    return f;
}

void TableWindow::onRightButtonDown(platform::Point p) {
    // A card in hand or flying home keeps the pointer and the cursor to itself: a dialog or a
    // red row now would take them from it.
    if (drag_.dragging) {
        return;
    }
    if (hintWindowOpen(*this)) {
        // Held until the release, so that the release reaches us wherever it happens and the
        // red row never outlives the button. A drag keeps the pointer it already holds.
        if (!game().gameOver && capture() == nullptr) {
            setCapture();
        }
        highlightHintRow(p.x, p.y, true);
    } else {
        showPileInfo(p.x, p.y);
    }
}

void TableWindow::onRightButtonUp(platform::Point p) {
    if (capture() == this && !drag_.dragging) {
        releaseCapture();
    }
    if (hintWindowOpen(*this)) {
        highlightHintRow(p.x, p.y, false);
    }
}

void TableWindow::showPileInfo(int x, int y) {
    if (game().gameOver) {
        return;
    }
    const int f = foundationToExplain(x, y);
    if (f == 0) {
        return;
    }
    PileInfoDialog dialog(*this, f, game().foundation(f).count);
    dialog.exec();
}

void TableWindow::highlightHintRow(int x, int y, bool pressed) {
    if (game().gameOver || !hintWindowOpen(*this)) {
        return;
    }
    if (!pressed) {
        hintWindow_->setHighlight(0);
        setFocus();
        return;
    }
    const int f = foundationToExplain(x, y);
    if (f == 0) {
        return;
    }
    hintWindow_->setFocus();
    hintWindow_->setHighlight(f);
}

} // namespace mero
