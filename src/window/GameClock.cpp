// The game clock on timer 1, the won-game animation on timer 2, and the dispatch of ticks.
#include "platform/Application.h"
#include "platform/windows/MessageBox.h"
#include "window/TableWindow.h"
#include "window/Timing.h"

namespace mero {

namespace {

// The card whose foundation the win animation looks for and redraws in every frame other than 2, 3
// and 4.
constexpr Card KingOfSpades = 13;

platform::Application& app() {
    return platform::Application::current();
}

} // namespace

// Each timer id goes to its own step function. Ids without a case are ignored.
void TableWindow::onTimer(int id) {
    switch (id) {
    case ClockTimerId:
        clockTick();
        break;
    case WinAnimationTimerId:
        winAnimationStep();
        break;
    case FlashTimerId:
        flashStep();
        break;
    case ThinkingTimerId:
        onThinkingTimer();
        break;
    case PlayForMeTimerId:
        playForMeStep();
        break;
    default:
        break;
    }
}

// Calling this while the clock already runs does nothing. clockRunning_ is set only after setTimer
// succeeds, so a failed start leaves the clock stopped and goes to reportNoTimer.
void TableWindow::startClock() {
    if (clockRunning_) {
        return;
    }
    if (!app().setTimer(*this, ClockTimerId, ClockPeriodMs)) {
        reportNoTimer();
        return;
    }
    clockRunning_ = true;
}

// The flag guard means killTimer is only called for a timer this window started.
void TableWindow::stopClock() {
    if (!clockRunning_) {
        return;
    }
    app().killTimer(*this, ClockTimerId);
    clockRunning_ = false;
}

// There is no way back from here: the program exits once the message box is dismissed.
void TableWindow::reportNoTimer() {
    platform::messageBox(this, "No more Windows Timers available!", "!ERROR!",
                         platform::MB_ICONEXCLAMATION | platform::MB_OK);
    exitProgram();
}

void TableWindow::clockTick() {
    controller_.tick();
}

void TableWindow::startWinAnimation() {
    // winTick_ counts the steps drawn so far. winFrame_ walks through the animation's cycle.
    winTick_ = 1;
    winFrame_ = 1;
    // A missing timer only costs the animation: the win is announced all the same.
    app().setTimer(*this, WinAnimationTimerId, WinAnimationPeriodMs);
}

void TableWindow::winAnimationStep() {
    // If no foundation has the king on top, the frames are drawn on foundation 1.
    PileId kingPile = foundationId(1);
    for (int f = 1; f <= FoundationCount; ++f) {
        if (game().foundation(f).top() == KingOfSpades) {
            kingPile = foundationId(f);
            break;
        }
    }
    const Pile king = pileOf(kingPile);
    // Frames 2 and 4 show the image named "13a", frame 3 shows "13b", and every other frame shows
    // the plain card.
    switch (winFrame_) {
    case 2:
    case 4:
        drawNamedImage("13a", king.x, king.y);
        break;
    case 3:
        drawNamedImage("13b", king.x, king.y);
        break;
    default:
        drawCardImage(KingOfSpades, king.x, king.y);
        break;
    }
    // With a cycle of 4, for example, the frames run 1, 2, 3, 4, 1, 2 and so on.
    if (++winFrame_ > WinAnimationCycle) {
        winFrame_ = 1;
    }
    // winTick_ starts at 1 and the step that kills the timer has already drawn, so exactly
    // WinAnimationFrames steps appear on the table.
    if (++winTick_ > WinAnimationFrames) {
        app().killTimer(*this, WinAnimationTimerId);
    }
}

// This kills the timer even if it is not running. The counters are left alone, because
// startWinAnimation resets them.
void TableWindow::stopWinAnimation() {
    app().killTimer(*this, WinAnimationTimerId);
}

} // namespace mero
