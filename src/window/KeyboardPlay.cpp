// Playing without a mouse: the arrow keys move a focus frame between the piles, Space or
// Enter presses the framed pile as the left button would, Escape drops a selection.
#include "platform/windows/VirtualKeys.h"
#include "platform/windows/WindowDC.h"
#include "window/HitTest.h"
#include "window/TableWindow.h"

namespace mero {
namespace {

// Inside the card, so that it never meets the status fields or a neighbouring pile; its dots
// lie on the white margin of a face, and its track on either side of them covers no more
// than the outermost pixels of the corner index.
constexpr int FocusFrameInset = 2;

std::optional<FocusStep> stepOfKey(int virtualKey) {
    switch (virtualKey) {
    case platform::VK_LEFT:
        return FocusStep::Left;
    case platform::VK_RIGHT:
        return FocusStep::Right;
    case platform::VK_UP:
        return FocusStep::Up;
    case platform::VK_DOWN:
        return FocusStep::Down;
    default:
        return std::nullopt;
    }
}

} // namespace

void TableWindow::onKeyDown(int virtualKey, platform::Modifiers modifiers) {
    if (modifiers.alt || modifiers.control) {
        return;
    }
    keepFocusInPlay();
    if (const std::optional<FocusStep> step = stepOfKey(virtualKey)) {
        // The first arrow only shows where the frame stands.
        if (focusShown_) {
            keyFocus_ = stepFocus(focusRows(), keyFocus_, *step);
        }
        focusShown_ = true;
        return;
    }
    switch (virtualKey) {
    case platform::VK_SPACE:
    case platform::VK_RETURN:
        focusShown_ = true;
        pressFocusedPile();
        break;
    case platform::VK_ESCAPE:
        if (game().selection && !drag_.dragging && !drag_.flyingBack) {
            clearSelection(true);
        }
        break;
    default:
        break;
    }
}

FocusRows TableWindow::focusRows() const {
    return mero::focusRows(wastePileCount(), FoundationCount,
                           [this](KeyFocus focus) { return int{pileOf(focus).x}; });
}

Pile TableWindow::pileOf(KeyFocus focus) const {
    switch (focus.pile) {
    case FocusPile::Upturned:
        return pileOf(PileId::Upturned);
    case FocusPile::Waste:
        return pileOf(wastePileId(focus.index));
    case FocusPile::Foundation:
        return pileOf(foundationId(focus.index));
    case FocusPile::Stock:
        break;
    }
    return pileOf(PileId::Stock);
}

void TableWindow::pressFocusedPile() {
    // The press lands where the left button would have to press to reach the pile.
    const platform::Rect target = targetRect(pileOf(keyFocus_));
    const platform::Point point{(target.left + target.right) / 2, (target.top + target.bottom) / 2};
    pressFromKeyboard_ = true;
    onLeftButtonDown(point);
    pressFromKeyboard_ = false;
}

void TableWindow::keepFocusInPlay() {
    // A waste pile taken out of play by a change of difficulty is no place for the frame.
    if (keyFocus_.pile == FocusPile::Waste && keyFocus_.index > wastePileCount()) {
        keyFocus_ = KeyFocus{};
    }
}

platform::Rect TableWindow::focusFrameRect() const {
    platform::Rect frame = cardRect(topSlot(pileOf(keyFocus_)));
    platform::inflateRect(frame, -FocusFrameInset, -FocusFrameInset);
    return frame;
}

void TableWindow::hideFocusFrame() {
    if (!focusFrame_.shown()) {
        return;
    }
    if (!isCreated()) {
        focusFrame_ = platform::FocusFrameOnPicture{};
        return;
    }
    platform::WindowDC dc = getDC();
    focusFrame_.hide(dc);
}

void TableWindow::showFocusFrame() {
    if (!focusShown_ || focusFrame_.shown() || !isCreated() || dealPending_) {
        return;
    }
    keepFocusInPlay();
    platform::WindowDC dc = getDC();
    focusFrame_.show(dc, focusFrameRect());
}

} // namespace mero
