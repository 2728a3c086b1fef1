// The controller thinks off the window's thread: the clock ticks, a drag works and the hourglass
// shows while it does; a move drops the thinking and its answer; a key only stops Play for Me.
#include "TableHarness.h"
#include "window/Timing.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace mero::testing_support {
namespace {

class Thinking : public TableHarness {
protected:
    // Work started as the controller starts its advice commands' work.
    void startThinking(mero::Thinking::Work work) {
        probe().controller.startThinking(std::move(work),
                                         harness().application().backend().nowMs());
    }

    // Work that thinks until it is told to stop, and then says so.
    void startEndlessThinking() {
        startThinking([stopped = stopped](std::stop_token stop) {
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            *stopped = true;
            return Advice{};
        });
        // On a desktop time passes while the work thinks; here it would wait for the work.
        harness().application().setBackgroundWorkWaiter({});
    }

    std::shared_ptr<std::atomic<bool>> stopped = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(Thinking, ClockTicksAndADragLandsWhileTheWindowThinks) {
    start(stockTurning({41}), true);
    turnCard();
    ASSERT_TRUE(window().clockRunning());
    harness().takeEvents();
    startEndlessThinking();

    harness().wait(2000);
    EXPECT_EQ(window().elapsed(), 2);
    EXPECT_TRUE(window().thinking());
    const auto thinkingEvents = harness().takeEvents();
    EXPECT_TRUE(sawEvent(thinkingEvents, "cursor wait")) << eventLog();
    EXPECT_TRUE(sawEvent(thinkingEvents, "status 501 \"Time: 2\"")) << eventLog();

    harness().press(upturnedPoint());
    harness().move(wastePoint(1));
    harness().release(wastePoint(1));
    EXPECT_EQ(window().game().wastePile(1).top(), 41);
    // The move made the question moot: the work is stopped and dropped, and the window stops
    // looking for its answer.
    EXPECT_TRUE(*stopped);
    EXPECT_FALSE(window().thinking());
    EXPECT_FALSE(harness().application().busyCursor());
    harness().takeEvents();
    harness().wait(500);
    EXPECT_FALSE(sawEventStarting(harness().takeEvents(), "timer kill 4")) << eventLog();
}

TEST_F(Thinking, QuickAnswerComesAtTheFirstLookWithoutAnHourglass) {
    start();
    harness().takeEvents();
    startThinking([](std::stop_token) { return Advice{}; });
    harness().wait(50);
    EXPECT_FALSE(window().thinking());
    const auto events = harness().takeEvents();
    EXPECT_TRUE(sawEvent(events, "timer kill 4")) << eventLog();
    EXPECT_FALSE(sawEvent(events, "cursor wait"));
}

// Analyse Game thinks in pieces, so a page without threads can run one between its events:
// every piece runs, in turn, and the answer comes once, after the last.
TEST_F(Thinking, WorkInPiecesAnswersOnceTheLastPieceIsDone) {
    start();
    auto pieces = std::make_shared<int>(0);
    probe().controller.startThinkingInSteps(
        [pieces](std::stop_token) -> std::optional<Advice> {
            if (++*pieces < 3) {
                return std::nullopt;
            }
            return Advice{};
        },
        harness().application().backend().nowMs());
    harness().wait(50);
    EXPECT_EQ(*pieces, 3);
    EXPECT_FALSE(window().thinking());
}

TEST_F(Thinking, BestMoveToTurnTheStockFlashesTheStockAlone) {
    start();
    harness().command(command::BestMove);
    harness().wait(ThinkingPollMs);
    const CardSlot stock = topSlot(table().stock);
    const std::string stockInverted = "invert " + std::to_string(stock.x) + " " +
                                      std::to_string(stock.y) + " " + std::to_string(CardWidth) +
                                      " " + std::to_string(CardHeight);
    std::vector<std::string> inverts;
    for (const std::string& line : harness().takeEvents()) {
        if (line.rfind("invert ", 0) == 0) {
            inverts.push_back(line);
        }
    }
    EXPECT_EQ(inverts, std::vector<std::string>{stockInverted}) << eventLog();
    EXPECT_TRUE(window().flashing());
}

TEST_F(Thinking, NewGameDropsTheThinking) {
    start();
    startEndlessThinking();
    harness().wait(200);
    harness().command(command::NewGame);
    harness().wait(500);
    EXPECT_FALSE(window().thinking());
    EXPECT_TRUE(*stopped);
}

TEST_F(Thinking, AKeyOnlyStopsPlayForMe) {
    start(stockTurning({41, 43, 45}));
    harness().command(command::PlayForMe);
    harness().wait(700);
    const int stockLeft = window().game().stock().count;
    ASSERT_LT(stockLeft, StockSize);
    ASSERT_TRUE(window().playingForPlayer());

    // F2 is New Game's key: while the game plays itself it only stops the play.
    ASSERT_TRUE(harness().key("F2"));
    harness().wait(1000);
    EXPECT_FALSE(window().playingForPlayer());
    EXPECT_EQ(window().game().stock().count, stockLeft);
    EXPECT_FALSE(window().dealPending());
}

} // namespace
} // namespace mero::testing_support
