// The controller's one thinking job: told when it starts, its advice taken once, and dropped
// with its advice by anything that changes the game it was asked about.
#include "ControllerHarness.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace mero::testing_support {
namespace {

class ThinkingJob : public ControllerHarness {
protected:
    // Work that thinks until it is stopped, and notes that it was.
    void startEndlessWork() {
        // The job's work runs with a stop token, and the last argument is the start time in
        // milliseconds that thinkingSinceMs() reports later.
        controller.startThinking(
            [stopped = stopped](std::stop_token stop) {
                while (!stop.stop_requested()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                *stopped = true;
                return Advice{.kind = Advice::Kind::BestMove};
            },
            0);
    }

    // Set only by the endless work once it sees a stop request; tests read it to learn that the
    // job was stopped.
    std::shared_ptr<std::atomic<bool>> stopped = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(ThinkingJob, IsToldWhenItStartsAndItsAdviceIsTakenOnce) {
    auto open = std::make_shared<std::atomic<bool>>(false);
    // The work waits on open, so every check before open is set sees the job still running.
    controller.startThinking(
        [open](std::stop_token) {
            while (!*open) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return Advice{.kind = Advice::Kind::PlayForMeStopped};
        },
        1234);
    // Starting is reported as exactly one ThinkingStarted change.
    EXPECT_EQ(kinds(), std::vector<GameChange::Kind>{GameChange::Kind::ThinkingStarted});
    EXPECT_TRUE(controller.thinking());
    EXPECT_EQ(controller.thinkingSinceMs(), 1234);
    EXPECT_FALSE(controller.pollThinking().has_value());

    *open = true;
    // adviceWhenDone() waits for the result; the later pollThinking() then finds nothing, so the
    // advice is handed out only once.
    const std::optional<Advice> advice = adviceWhenDone();
    ASSERT_TRUE(advice.has_value());
    EXPECT_EQ(advice->kind, Advice::Kind::PlayForMeStopped);
    EXPECT_FALSE(controller.thinking());
    EXPECT_FALSE(controller.pollThinking().has_value());
}

TEST_F(ThinkingJob, WorkInPiecesAnswersAfterItsLastPiece) {
    auto pieces = std::make_shared<int>(0);
    // The step function is called again each time it returns nullopt; here the third call answers,
    // so pieces ends at 3.
    controller.startThinkingInSteps(
        [pieces](std::stop_token) -> std::optional<Advice> {
            if (++*pieces < 3) {
                return std::nullopt;
            }
            return Advice{.kind = Advice::Kind::Chances};
        },
        0);
    const std::optional<Advice> advice = adviceWhenDone();
    ASSERT_TRUE(advice.has_value());
    EXPECT_EQ(advice->kind, Advice::Kind::Chances);
    EXPECT_EQ(*pieces, 3);
}

TEST_F(ThinkingJob, ANewJobDropsTheOldOne) {
    startEndlessWork();
    controller.startThinking([](std::stop_token) { return Advice{.kind = Advice::Kind::Chances}; },
                             0);
    // Checked as soon as startThinking returns, so starting the new job has already stopped the
    // old one.
    EXPECT_TRUE(*stopped);
    // The advice that comes is the new job's Chances, not the old job's BestMove.
    const std::optional<Advice> advice = adviceWhenDone();
    ASSERT_TRUE(advice.has_value());
    EXPECT_EQ(advice->kind, Advice::Kind::Chances);
}

struct GameChangeCase {
    const char* name;
    std::function<void(GameController&)> change;
};

class GameChangesDropTheJob : public ThinkingJob,
                              public ::testing::WithParamInterface<GameChangeCase> {};

TEST_P(GameChangesDropTheJob, AndItsAdviceNeverComes) {
    // Turning the stock first gives undo something to take back and puts a card on the upturned
    // pile for the Move case.
    dealTurning({30, 31});
    ASSERT_TRUE(controller.move(Move::turnStock()).allowed());
    startEndlessWork();
    GetParam().change(controller);
    EXPECT_TRUE(*stopped);
    EXPECT_FALSE(controller.thinking());
    EXPECT_FALSE(adviceWhenDone().has_value());
}

// Each case either changes the game or cancels outright; Lay passes the controller's own game
// back, so even laying an equal position drops the job.
INSTANTIATE_TEST_SUITE_P(
    ThinkingDroppedBy, GameChangesDropTheJob,
    ::testing::Values(GameChangeCase{"Move",
                                     [](GameController& c) { c.move(Move::upturnedToWaste(1)); }},
                      GameChangeCase{"Undo", [](GameController& c) { c.undo(); }},
                      GameChangeCase{"Deal", [](GameController& c) { c.deal(6); }},
                      GameChangeCase{"Lay", [](GameController& c) { c.lay(c.game()); }},
                      GameChangeCase{"Cancel", [](GameController& c) { c.cancelThinking(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThinkingJob, ARefusedMoveKeepsTheJob) {
    dealTurning({30});
    startEndlessWork();
    // A refused move changes nothing, so the job keeps running.
    EXPECT_FALSE(controller.move(Move::toFoundation(wastePileId(1), 1)).allowed());
    EXPECT_TRUE(controller.thinking());
    // Stops the endless work before the fixture ends.
    controller.cancelThinking();
}

TEST_F(ThinkingJob, BestMoveIsALegalMoveAndTheSameForTheSamePosition) {
    // A fixed deal number, so both runs think about the same position.
    controller.chooseDeal(4711);
    controller.deal(6);
    ASSERT_TRUE(controller.move(Move::turnStock()).allowed());
    std::vector<Move> answers;
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(controller.bestMove(0));
        const std::optional<Advice> advice = adviceWhenDone();
        ASSERT_TRUE(advice.has_value());
        ASSERT_EQ(advice->kind, Advice::Kind::BestMove);
        EXPECT_TRUE(check(game(), advice->move).allowed());
        answers.push_back(advice->move);
    }
    // The same position gives the same answer on both runs.
    EXPECT_EQ(answers[0], answers[1]);
    // Nothing about the game changed: a move made, it is the next position's question.
    EXPECT_EQ(game().undoLog.count, 1);
}

TEST_F(ThinkingJob, BestMoveHasNothingToSayOnAGameOver) {
    GameState over = game();
    over.gameOver = true;
    controller.lay(over);
    // Clears the Laid change so the checks below see only what bestMove() reports.
    changes.clear();
    // On a game over bestMove() returns false, starts no job and reports no change.
    EXPECT_FALSE(controller.bestMove(0));
    EXPECT_FALSE(controller.thinking());
    EXPECT_TRUE(changes.empty());
}

} // namespace
} // namespace mero::testing_support
