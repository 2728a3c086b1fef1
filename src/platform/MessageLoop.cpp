// The message loop and the nested loops of modal windows. What is ready is handled in the
// classic order: posted messages, input, paints, then timers; only then does the loop wait.
#include "platform/Application.h"
#include "platform/windows/TimerQueue.h"

#include <algorithm>

namespace platform {

// Handles at most one due posted message per call. A front entry with notBeforeMs above zero that
// is still in the future ends the call with false, which also holds back every entry queued behind
// it; a message whose window is gone is dropped and the walk goes on to the next.
bool Application::handlePosted() {
    while (!posted_.empty()) {
        if (posted_.front().notBeforeMs > 0 && posted_.front().notBeforeMs > backend_.nowMs()) {
            return false;
        }
        Posted posted = posted_.front();
        posted_.pop_front();
        if (Window* window = findWindow(posted.target)) {
            window->handleMessage(posted.message);
            return true;
        }
        // A message for a window destroyed since it was posted is dropped.
    }
    return false;
}

bool Application::handlePaint() {
    // One window is painted and the loop left at once: a window the paint creates or destroys
    // changes the order only after the walk through it is done.
    for (WindowHandle handle : creationOrder_) {
        Window* window = findWindow(handle);
        if (!window || window->updateRect().isEmpty()) {
            continue;
        }
        // A window counts as shown only if it and each parent it is a child of are visible and not
        // minimized; the walk stops at the top-level window, whose owner is not checked.
        bool shown = true;
        for (Window* w = window; w; w = w->isChild() ? w->parent() : nullptr) {
            if (!w->isVisible() || w->isMinimized()) {
                shown = false;
                break;
            }
        }
        if (shown) {
            window->paintNow();
            return true;
        }
    }
    return false;
}

// Takes one due tick per call, and the queue is told the tick is finished even when its window was
// destroyed meanwhile.
bool Application::handleTimer() {
    std::optional<TimerQueue::Tick> tick = timers_->takeDue(backend_.nowMs());
    if (!tick) {
        return false;
    }
    if (Window* window = findWindow(tick->window)) {
        window->handleMessage({WM_TIMER, static_cast<std::uintptr_t>(tick->id), 0});
    }
    timers_->finished(*tick);
    return true;
}

// The deferred close of the main window waits until no modal loop is running; otherwise the order
// is posted messages, then one input event, then one paint, then one timer, and true means
// something was handled.
bool Application::handleOneReady() {
    if (mainCloseRequested_ && modalStack_.empty()) {
        handleDeferredClose();
        return true;
    }
    if (handlePosted()) {
        return true;
    }
    if (std::optional<InputEvent> event = backend_.pollEvent()) {
        handleInput(*event);
        return true;
    }
    return handlePaint() || handleTimer();
}

bool Application::pumpUntilIdle() {
    bool any = false;
    while (handleOneReady()) {
        any = true;
        // Stops as soon as the innermost modal frame should end, so no more work is done on its
        // behalf before runModal unwinds.
        if (!modalStack_.empty() && shouldLeaveModal(modalStack_.size() - 1)) {
            break;
        }
    }
    return any;
}

void Application::waitAndHandleOne() {
    if (handleOneReady()) {
        return;
    }
    // The wait ends at the earliest of the next timer and the next delayed posted message: a timer
    // due at 500 and a posted message due at 300 give a deadline of 300. With neither, the
    // deadline stays empty.
    std::optional<std::int64_t> deadline = timers_->nextDue();
    if (const std::optional<std::int64_t> posted = postedDue()) {
        deadline = deadline ? std::min(*deadline, *posted) : *posted;
    }
    if (std::optional<InputEvent> event = backend_.waitEvent(deadline)) {
        handleInput(*event);
    }
}

int Application::run() {
    while (!quitCode_) {
        waitAndHandleOne();
    }
    // The main window is deleted only after the loop sees a quit code.
    deleteMainWindow();
    return *quitCode_;
}

// A level past the stack's end counts as ended. A frame also ends on a result, on its window's
// destruction, on quitting, or on a request to close the main window.
bool Application::shouldLeaveModal(std::size_t level) const {
    if (level >= modalStack_.size()) {
        return true;
    }
    const ModalFrame& frame = modalStack_[level];
    return frame.result.has_value() || !findWindow(frame.window) || quitCode_.has_value() ||
           mainCloseRequested_;
}

// Returns 2 for a window not created, and also when the loop ends without a result. Capture is
// dropped first, and focus returns afterwards only if the same window still holds the same handle.
int Application::runModal(Window& modal) {
    if (!modal.isCreated()) {
        return 2;
    }
    setCaptureTo(nullptr);
    Window* previousFocus = focus_;
    WindowHandle previousFocusHandle = focus_ ? focus_->handle() : 0;
    modalStack_.push_back({modal.handle(), std::nullopt});
    std::size_t level = modalStack_.size() - 1;
    if (!modal.isVisible()) {
        modal.showWindow(ShowCommand::Show);
    }
    if (!focus_ || &focus_->topLevel() != &modal) {
        modal.setFocus();
    }
    backend_.modalLoopStarted(modal);
    while (!shouldLeaveModal(level)) {
        waitAndHandleOne();
    }
    int result = modalStack_[level].result.value_or(2);
    // Removes its own frame by index rather than by popping the back.
    modalStack_.erase(modalStack_.begin() + static_cast<std::ptrdiff_t>(level));
    backend_.modalLoopEnded(modal);
    if (previousFocus && findWindow(previousFocusHandle) == previousFocus) {
        setFocusTo(previousFocus);
    }
    return result;
}

// Sets the result on the first unfinished frame for this window; later calls leave it unchanged,
// and a window with no frame is ignored.
void Application::endModal(Window& modal, int result) {
    for (ModalFrame& frame : modalStack_) {
        if (frame.window == modal.handle() && !frame.result) {
            frame.result = result;
            return;
        }
    }
}

bool Application::isModal(const Window& window) const {
    return window.isCreated() &&
           std::any_of(modalStack_.begin(), modalStack_.end(),
                       [&](const ModalFrame& frame) { return frame.window == window.handle(); });
}

// Frames that already have a result are skipped, so input reaches the window below before the
// ending loop unwinds.
Window* Application::activeModal() const {
    for (auto it = modalStack_.rbegin(); it != modalStack_.rend(); ++it) {
        if (!it->result) {
            if (Window* window = findWindow(it->window)) {
                return window;
            }
        }
    }
    return nullptr;
}

} // namespace platform
