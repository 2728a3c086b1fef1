// The solver's fast rules agree with the game's own, move by move, on random games.
#include "solver/GameStateConversion.h"

#include "game/DealNumber.h"
#include "game/Rules.h"
#include "solver/SolverRandom.h"

#include <gtest/gtest.h>

namespace mero::solver {
namespace {

// Every move the compact position can express, allowed or not.
std::vector<Move> everyExpressibleMove() {
    // A turn needs neither pile nor foundation, so both are zero.
    std::vector<Move> moves{{Move::Kind::Turn, 0, 0}};
    for (std::uint8_t f = 0; f < Foundations; ++f) {
        moves.push_back({Move::Kind::UpturnedToFoundation, 0, f});
        // Moves are listed for all MaxWastePiles piles even when a deal uses fewer piles, so moves
        // onto piles the deal lacks are checked as refused as well.
        for (std::uint8_t p = 0; p < MaxWastePiles; ++p) {
            moves.push_back({Move::Kind::WasteToFoundation, p, f});
        }
    }
    for (std::uint8_t p = 0; p < MaxWastePiles; ++p) {
        moves.push_back({Move::Kind::UpturnedToWaste, p, 0});
    }
    return moves;
}

TEST(GameStateConversion, TheFastRulesAllowExactlyWhatTheGameAllowsOnRandomGames) {
    // A fixed seed makes every run play the same random games.
    SolverRandom random(5);
    const std::vector<Move> expressible = everyExpressibleMove();
    for (std::uint32_t deal = 1; deal <= 60; ++deal) {
        // deal % 3 cycles the pile count: deal 1 gets 5 piles, deal 2 gets 6 and deal 3 gets 4.
        GameState state = dealtState(stockForDeal(deal), 4 + static_cast<int>(deal % 3));
        Position position = positionOfGame(state);
        ASSERT_EQ(position.stockSize, StockCards);
        for (;;) {
            ASSERT_EQ(isWon(state), position.isWon()) << "deal " << deal;
            ASSERT_EQ(mero::isLost(state), isLost(position)) << "deal " << deal;
            // Each expressible move must be allowed by the game's check exactly when the compact
            // rules call it legal.
            for (const Move& move : expressible) {
                ASSERT_EQ(check(state, toGameMove(move)).allowed(), isLegal(position, move))
                    << "deal " << deal << " kind " << static_cast<int>(move.kind) << " pile "
                    << int{move.pile} << " foundation " << int{move.foundation};
            }
            const MoveList legal = legalMoves(state);
            // The loop ends only when the game has no legal move or is won or lost, so every game
            // is followed to its end.
            if (legal.empty() || isWon(state) || mero::isLost(state)) {
                break;
            }
            const mero::Move gameMove =
                legal[static_cast<int>(random.below(static_cast<std::uint32_t>(legal.size())))];
            // Every legal move in the game must have a compact form, and that form must convert
            // back to the same game move.
            const auto move = fromGameMove(gameMove);
            ASSERT_TRUE(move);
            EXPECT_EQ(toGameMove(*move), gameMove);
            apply(state, gameMove);
            apply(position, *move);
            // After the same move is applied to both, the position rebuilt from the game must
            // match the one the fast rules produced in its piles, foundations and upturned card.
            ASSERT_EQ(positionOfGame(state).pileSize, position.pileSize);
            ASSERT_EQ(positionOfGame(state).pile, position.pile);
            ASSERT_EQ(positionOfGame(state).foundation, position.foundation);
            ASSERT_EQ(positionOfGame(state).upturned, position.upturned);
        }
    }
}

TEST(GameStateConversion, PairsOfPilesThatAreNoMoveAreNotConverted) {
    // Moves between two waste piles, from the stock to a waste pile, or between two foundations
    // have no compact Move, so the conversion gives an empty result.
    EXPECT_FALSE(fromGameMove({wastePileId(1), wastePileId(2)}));
    EXPECT_FALSE(fromGameMove({PileId::Stock, wastePileId(1)}));
    EXPECT_FALSE(fromGameMove({foundationId(1), foundationId(2)}));
}

} // namespace
} // namespace mero::solver
