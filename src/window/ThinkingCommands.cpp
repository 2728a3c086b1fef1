// The window's side of the controller's thinking: timer 4 looks for the advice once the job
// has started, the hourglass shows when it takes longer than a moment, and the advice is shown
// on the window's thread.
#include "platform/Application.h"
#include "window/TableWindow.h"
#include "window/Timing.h"

namespace mero {

// Sets timer 4 to fire every ThinkingPollMs (50 ms) so onThinkingTimer can collect the advice. If
// the timer cannot be set, the controller's thinking is cancelled and the failure reported, so no
// job keeps running with nothing to collect it. thinkingPolled_ records whether timer 4 is live.
void TableWindow::lookForAdvice() {
    platform::Application& app = platform::Application::current();
    if (!app.setTimer(*this, ThinkingTimerId, ThinkingPollMs)) {
        thinkingPolled_ = false;
        controller_.cancelThinking();
        reportNoTimer();
        return;
    }
    thinkingPolled_ = true;
}

// The controller is cancelled on every call. The timer and the busy cursor are touched only while
// thinkingPolled_ is set, so a call with nothing polled does nothing more.
void TableWindow::cancelThinking() {
    controller_.cancelThinking();
    if (!thinkingPolled_) {
        return;
    }
    thinkingPolled_ = false;
    platform::Application& app = platform::Application::current();
    app.killTimer(*this, ThinkingTimerId);
    app.setBusyCursor(false);
}

// Each tick polls once. With no advice and the controller no longer thinking, polling stops and
// nothing is shown. While it still thinks, the hourglass appears once the time since
// thinkingSinceMs reaches HourglassAfterMs: a job started at 1000 ms shows it on the tick at 1100
// ms, the second tick.
void TableWindow::onThinkingTimer() {
    platform::Application& app = platform::Application::current();
    std::optional<Advice> advice = controller_.pollThinking();
    if (!advice) {
        if (!controller_.thinking()) {
            thinkingPolled_ = false;
            app.killTimer(*this, ThinkingTimerId);
        } else if (app.backend().nowMs() - controller_.thinkingSinceMs() >= HourglassAfterMs) {
            app.setBusyCursor(true);
        }
        return;
    }
    // Polling stops and the cursor is restored before showAdvice acts on the advice.
    thinkingPolled_ = false;
    app.killTimer(*this, ThinkingTimerId);
    app.setBusyCursor(false);
    showAdvice(*advice);
}

// Kind::Nothing shows nothing. The analysis is moved out of the advice, so the caller's Advice no
// longer holds it afterwards.
void TableWindow::showAdvice(Advice& advice) {
    switch (advice.kind) {
    case Advice::Kind::Nothing:
        break;
    case Advice::Kind::BestMove:
        showBestMove(advice.move);
        break;
    case Advice::Kind::PlayForMe:
        playMove(advice.move);
        break;
    case Advice::Kind::PlayForMeStopped:
        stopPlayingForPlayer();
        break;
    case Advice::Kind::Chances:
        showChances(advice.chance);
        break;
    case Advice::Kind::Analysis:
        showAnalysis(std::move(advice.analysis));
        break;
    }
}

std::int64_t TableWindow::nowMs() {
    return platform::Application::current().backend().nowMs();
}

} // namespace mero
