// Timers: periodic ticks in time order, a late timer ticking once, no tick of a timer while
// its previous one is handled, and SetTimer failing when no timer is left.
#include "RecordingWindow.h"
#include "platform/headless/Harness.h"
#include "platform/windows/TimerQueue.h"

#include <gtest/gtest.h>

namespace platform::testing {
namespace {

using headless::Harness;

TEST(TimerQueue, LateTimerTicksOnceAndIsRescheduledFromNow) {
    TimerQueue queue;
    // Timer 7 every 100 ms, set at time 0, so its first tick is due at 100.
    ASSERT_TRUE(queue.set(1, 7, 100, 0));

    // At 350 the ticks due at 100, 200 and 300 have all passed, yet only one tick is handed out.
    auto tick = queue.takeDue(350);
    ASSERT_TRUE(tick);
    queue.finished(*tick);

    EXPECT_FALSE(queue.takeDue(350));
    // The next tick is counted from 350, so it comes at 450 and not at 400.
    EXPECT_EQ(queue.nextDue(), 450);
}

TEST(TimerQueue, TimerBeingHandledDoesNotTickAgainUntilFinished) {
    TimerQueue queue;
    queue.set(1, 2, 150, 0);
    auto first = queue.takeDue(150);
    ASSERT_TRUE(first);

    // Between takeDue and finished, the timer is neither handed out nor reported as due.
    EXPECT_FALSE(queue.takeDue(1000)) << "a nested loop must not deliver the same timer";
    EXPECT_FALSE(queue.nextDue());

    queue.finished(*first);
    EXPECT_TRUE(queue.takeDue(1000));
}

TEST(TimerQueue, TimersDueTogetherTickInTheOrderTheyWereSet) {
    TimerQueue queue;
    // Both timers fall due at 300, so the order in which they were set decides: 3, then 1.
    queue.set(1, 3, 300, 0);
    queue.set(1, 1, 300, 0);
    auto first = queue.takeDue(300);
    auto second = queue.takeDue(300);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->id, 3);
    EXPECT_EQ(second->id, 1);
}

TEST(TimerQueue, SettingMoreTimersThanThePlatformHasFails) {
    TimerQueue queue;
    // Every slot is filled, each with a distinct id.
    for (std::size_t i = 0; i < TimerQueue::Capacity; ++i) {
        ASSERT_TRUE(queue.set(1, static_cast<int>(i), 100, 0));
    }
    EXPECT_FALSE(queue.set(1, 999, 100, 0));
    // Setting id 0 again reuses its existing slot, so it succeeds even though the queue is full.
    EXPECT_TRUE(queue.set(1, 0, 50, 0)) << "restarting a timer takes no new one";
}

class TimerWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto made = std::make_unique<RecordingWindow>(nullptr, overlappedAt100());
        window = made.get();
        ASSERT_TRUE(harness.start([&] { return std::move(made); }));
        harness.takeEvents();
    }
    Harness harness;
    RecordingWindow* window = nullptr;
};

TEST_F(TimerWindowTest, ThreeTimersTickInTimeOrderAsVirtualTimePasses) {
    Application& app = harness.application();
    // Timers 2 and 3 both fall due at 300 and 600. Timer 2 was set first, so it ticks first each
    // time.
    ASSERT_TRUE(app.setTimer(*window, 1, 1000));
    ASSERT_TRUE(app.setTimer(*window, 2, 150));
    ASSERT_TRUE(app.setTimer(*window, 3, 300));

    harness.wait(1000);

    EXPECT_EQ(window->only("timer"),
              (std::vector<std::string>{"timer 2 at 150", "timer 2 at 300", "timer 3 at 300",
                                        "timer 2 at 450", "timer 2 at 600", "timer 3 at 600",
                                        "timer 2 at 750", "timer 2 at 900", "timer 3 at 900",
                                        "timer 1 at 1000"}));
    EXPECT_EQ(harness.now(), 1000);
}

TEST_F(TimerWindowTest, KilledTimerStopsAndTheMainWindowsTimersAreLogged) {
    Application& app = harness.application();
    app.setTimer(*window, 1, 100);
    harness.wait(250);
    // The first kill succeeds, and a second kill of the same timer returns false.
    EXPECT_TRUE(app.killTimer(*window, 1));
    EXPECT_FALSE(app.killTimer(*window, 1));
    harness.wait(1000);

    // The 100 ms timer ticks at 100 and 200 before the kill at 250, which makes two ticks.
    EXPECT_EQ(window->only("timer").size(), 2u);
    // Only the main window's set and kill reach the harness event log, not the individual ticks.
    EXPECT_EQ(harness.takeEvents(), (std::vector<std::string>{"timer set 1 100", "timer kill 1"}));
}

TEST_F(TimerWindowTest, SetTimerFailsWhileTimersAreExhausted) {
    Application& app = harness.application();
    app.setTimersExhausted(true);
    // While timers are exhausted, setTimer fails, and no tick comes even after 5000 ms.
    EXPECT_FALSE(app.setTimer(*window, 1, 1000));
    harness.wait(5000);
    EXPECT_TRUE(window->only("timer").empty());

    app.setTimersExhausted(false);
    EXPECT_TRUE(app.setTimer(*window, 1, 1000));
}

TEST_F(TimerWindowTest, DestroyedWindowsTimersStop) {
    WindowAttributes popup = overlappedAt100();
    popup.style = WS_POPUP;
    RecordingWindow other(window, popup);
    ASSERT_TRUE(other.create());
    harness.application().setTimer(other, 1, 100);
    // Destroying the window removes its timer, so 500 ms pass without a tick.
    other.destroy();
    harness.wait(500);
    EXPECT_TRUE(other.only("timer").empty());
}

} // namespace
} // namespace platform::testing
