// The table window's side of the hint window: opening, closing, placing, its markers, and the
// Show and Restore commands.
#include "hints/HintWindow.h"
#include "platform/EventLog.h"
#include "platform/drawing/Font.h"
#include "platform/windows/SystemMetrics.h"
#include "platform/windows/WindowDC.h"
#include "window/CommandIds.h"
#include "window/HintGeometry.h"
#include "window/TableWindow.h"

#include <memory>

namespace mero {

// The local unique_ptr deletes the HintWindow when the call returns, which is after destroy() has
// run.
void HintWindowCloser::operator()(HintWindow* window) const {
    // Destroying the platform window first lets its last messages reach the whole object.
    std::unique_ptr<HintWindow> disposed(window);
    disposed->destroy();
}

// A window closed by the platform leaves behind an object that is no longer created. Dropping it
// here lets every later caller treat the hint window as absent.
void TableWindow::forgetClosedHintWindow() {
    if (hintWindow_ && !hintWindow_->isCreated()) {
        hintWindow_.reset();
    }
}

// The sizes and the fallback place are written into layout() and settings(). Callers must run this
// before they read the hint window's size or place.
void TableWindow::computeHintGeometry() {
    platform::WindowDC dc = getDC();
    platform::SelectedFont font(dc, platform::Font::systemFixed());
    const platform::Size extent = dc.textExtent(HintReferenceText);
    HintGeometryMetrics metrics;
    metrics.rowText = {static_cast<std::int16_t>(extent.cx), static_cast<std::int16_t>(extent.cy)};
    metrics.captionHeight = platform::getSystemMetrics(platform::SystemMetric::CySize);
    applyHintGeometry(layout(), settings(), metrics);
}

// Nothing happens while a live hint window exists, so opening twice never makes a second window.
void TableWindow::openHintWindow(bool refresh) {
    forgetClosedHintWindow();
    if (hintWindow_) {
        return;
    }
    computeHintGeometry();
    // The place is kept in client coordinates. It is converted to screen coordinates only to
    // create the window, and the log shows the client values.
    const platform::Point place{settings().hintWindowX, settings().hintWindowY};
    std::unique_ptr<HintWindow, HintWindowCloser> created(
        std::make_unique<HintWindow>(
            *this, HintWindowPlace{settings().hintWindowX, settings().hintWindowY, recordsTouched_},
            clientToScreen(place), layout().hintWidth, layout().hintHeight)
            .release());
    // If creation fails, `created` goes out of scope and its closer destroys and deletes the
    // object, so hintWindow_ stays empty.
    if (!created->create()) {
        return;
    }
    hintWindow_ = std::move(created);
    platform::logEvent("hintwindow open " + std::to_string(place.x) + " " +
                       std::to_string(place.y) + " " + std::to_string(layout().hintWidth) + " " +
                       std::to_string(layout().hintHeight));
    HintWindow* opened = hintWindow_.get();
    // The raw pointer captured here is compared against hintWindow_ to tell a close made by
    // closeHintWindow from one made by the platform.
    opened->setOnDestroyed([this, opened] {
        // Closed by us, the pointer was let go first; closed by the platform, Show is undone.
        if (hintWindow_.get() != opened) {
            return;
        }
        settings().hintWindowShown = false;
        checkMenuItem(command::ShowHintWindow, false);
        enableMenuItem(command::RestoreHintWindow, false);
    });
    // When refresh is false, the markers are left as the new window set them.
    if (refresh) {
        refreshHintMarkers();
    }
    // Focus goes back to the table window, so the keys keep playing the game.
    setFocus();
}

// When `closing` goes out of scope, HintWindowCloser destroys the window. hintWindow_ is already
// null at that moment, so the destroy callback returns early and leaves the Show settings alone.
void TableWindow::closeHintWindow() {
    // Let go of the pointer before closing, so the window's destruction knows it was ours.
    std::unique_ptr<HintWindow, HintWindowCloser> closing = std::move(hintWindow_);
}

void TableWindow::placeHintWindow() {
    forgetClosedHintWindow();
    if (!hintWindow_) {
        return;
    }
    // The saved place is in client coordinates, so it is converted before moving the window.
    const platform::Point place = clientToScreen({settings().hintWindowX, settings().hintWindowY});
    hintWindow_->moveWindow(place.x, place.y, layout().hintWidth, layout().hintHeight, true);
}

// Each marker is one more than the foundation's card count. For example, a foundation holding 3
// cards gets marker 4.
void TableWindow::refreshHintMarkers() {
    forgetClosedHintWindow();
    if (!hintWindow_) {
        return;
    }
    for (int f = 1; f <= FoundationCount; ++f) {
        hintWindow_->setMarker(f, game().foundation(f).count + 1);
    }
}

// Marker 2 matches what refreshHintMarkers would set if every foundation held exactly one card.
void TableWindow::resetHintMarkers() {
    forgetClosedHintWindow();
    if (!hintWindow_) {
        return;
    }
    for (int f = 1; f <= FoundationCount; ++f) {
        hintWindow_->setMarker(f, 2);
    }
}

// hintWindowShown, the Show check mark and the Restore item's enabled state always change
// together.
void TableWindow::showHintWindowCommand() {
    if (settings().hintWindowShown) {
        settings().hintWindowShown = false;
        checkMenuItem(command::ShowHintWindow, false);
        enableMenuItem(command::RestoreHintWindow, false);
        closeHintWindow();
    } else {
        settings().hintWindowShown = true;
        checkMenuItem(command::ShowHintWindow, true);
        enableMenuItem(command::RestoreHintWindow, true);
        openHintWindow(true);
    }
}

// Zeroing both coordinates makes them "no place", so computeHintGeometry writes the default place
// and placeHintWindow then moves the window there. With no open window, the saved place is kept.
void TableWindow::restoreHintWindowCommand() {
    forgetClosedHintWindow();
    if (!hintWindow_) {
        return;
    }
    settings().hintWindowX = 0;
    settings().hintWindowY = 0;
    computeHintGeometry();
    placeHintWindow();
}

// A const method cannot call forgetClosedHintWindow, so isCreated is checked here directly
// instead.
std::optional<std::string> TableWindow::hintDumpLine() const {
    if (!hintWindow_ || !hintWindow_->isCreated()) {
        return std::nullopt;
    }
    return hintWindow_->dumpLine();
}

} // namespace mero
