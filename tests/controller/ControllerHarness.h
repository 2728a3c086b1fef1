// A controller with its notices collected, and the stocks that lead a game where a test wants.
#pragma once

#include "controller/GameController.h"
#include "game/Rules.h"
#include "support/StockOrders.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace mero::testing_support {

class ControllerHarness : public ::testing::Test {
protected:
    void SetUp() override {
        controller.setListener([this](const GameChange& change) { changes.push_back(change); });
    }

    // A new game whose stock turns these cards first; the notices of the deal are dropped.
    void dealTurning(const std::vector<Card>& first, int wastePileCount = 6) {
        controller.setStockOrder(stockTurning(first));
        controller.deal(wastePileCount);
        changes.clear();
    }

    const GameState& game() const { return controller.game(); }

    // Turns the stock and puts the card where the move says.
    Verdict turnOnto(PileId to) {
        EXPECT_TRUE(controller.move(Move::turnStock()).allowed());
        return controller.move(Move{PileId::Upturned, to});
    }

    // The advice of the thinking job, once it is done.
    std::optional<Advice> adviceWhenDone() {
        controller.waitForThinking();
        return controller.pollThinking();
    }

    // Play for Me until it stops, as the window's timer drives it: each step's move, or the
    // fair player's move once its thinking is done, made as the program's, and the game ended
    // once it is over. The moves made.
    std::vector<Move> playForMeUntilItStops() {
        std::vector<Move> made;
        auto make = [&](Move move) {
            EXPECT_TRUE(controller.move(move, Mover::Program).allowed());
            made.push_back(move);
            controller.endIfOver();
        };
        for (int step = 0; step < 1000 && controller.playingForMe(); ++step) {
            const PlayForMeNext next = controller.playForMeNext(0);
            if (next.kind == PlayForMeNext::Kind::Play) {
                make(next.move);
            } else if (next.kind == PlayForMeNext::Kind::Wait && controller.thinking()) {
                const std::optional<Advice> advice = adviceWhenDone();
                if (advice && advice->kind == Advice::Kind::PlayForMe) {
                    make(advice->move);
                }
            }
        }
        return made;
    }

    std::vector<GameChange::Kind> kinds() const {
        std::vector<GameChange::Kind> all;
        for (const GameChange& change : changes) {
            all.push_back(change.kind);
        }
        return all;
    }

    GameController controller{20240611};
    std::vector<GameChange> changes;
};

} // namespace mero::testing_support
