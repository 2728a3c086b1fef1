// The window's side of thinking: the work starts, timer 4 looks for its answer, the hourglass
// shows when it takes longer than a moment, and the answer runs on the window's thread.
#include "platform/Application.h"
#include "solver/FairPlayer.h"
#include "solver/GameStateConversion.h"
#include "window/TableWindow.h"
#include "window/Timing.h"

namespace mero {

void TableWindow::startThinking(Thinking::Work work) {
    platform::Application& app = platform::Application::current();
    thinking_.start(std::move(work), app.backend().nowMs());
    if (!app.setTimer(*this, ThinkingTimerId, ThinkingPollMs)) {
        thinking_.cancel();
        reportNoTimer();
    }
}

void TableWindow::startThinkingInSteps(Thinking::Step step) {
    platform::Application& app = platform::Application::current();
    thinking_.startInSteps(std::move(step), app.backend().nowMs());
    if (!app.setTimer(*this, ThinkingTimerId, ThinkingPollMs)) {
        thinking_.cancel();
        reportNoTimer();
    }
}

void TableWindow::cancelThinking() {
    if (!thinking_.busy()) {
        return;
    }
    thinking_.cancel();
    platform::Application& app = platform::Application::current();
    app.killTimer(*this, ThinkingTimerId);
    app.setBusyCursor(false);
}

void TableWindow::pollThinking() {
    platform::Application& app = platform::Application::current();
    std::optional<Thinking::Answer> answer = thinking_.takeAnswer();
    if (!answer) {
        if (!thinking_.busy()) {
            app.killTimer(*this, ThinkingTimerId);
        } else if (app.backend().nowMs() - thinking_.startedMs() >= HourglassAfterMs) {
            app.setBusyCursor(true);
        }
        return;
    }
    app.killTimer(*this, ThinkingTimerId);
    app.setBusyCursor(false);
    if (*answer) {
        (*answer)();
    }
}

void TableWindow::thinkOfFairMove(std::function<void(Move)> withMove) {
    const solver::SeenPosition position = solver::seenPositionOfGame(game());
    startThinking(
        [position, withMove = std::move(withMove)](std::stop_token stop) -> Thinking::Answer {
            const std::optional<solver::FairDecision> decision =
                solver::chooseFairMove(position, solver::NormalFairPlayer, stop);
            if (!decision) {
                return {};
            }
            return [withMove, move = solver::toGameMove(decision->move)] { withMove(move); };
        });
}

} // namespace mero
