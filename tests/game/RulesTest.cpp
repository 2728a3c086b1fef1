// The game model: what a move is answered with, the legal moves, apply and undo, and the
// end of a game.
#include "game/Rules.h"

#include "GameStateBuilder.h"
#include "support/SequenceRank.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace mero {
namespace {

using testing_support::emptyTable;
using testing_support::fillFoundationTo;
using testing_support::heartOfRank;
using testing_support::layRanks;
using testing_support::orderedStock;

// Short names for the two piles that most cases use.
constexpr PileId Stock = PileId::Stock;
constexpr PileId Upturned = PileId::Upturned;

TEST(DealtState, LaysTheStockInOrderAndTheFourSpadesOnTheFoundations) {
    // orderedStock puts card 5 at the bottom and 52 on top. Each foundation f gets card f, the
    // spades 1 to 4.
    const GameState state = dealtState(orderedStock(), 5);
    EXPECT_EQ(state.stock().count, StockSize);
    EXPECT_EQ(state.stock().cards[0], 5);
    EXPECT_EQ(state.stock().top(), 52);
    for (int f = 1; f <= FoundationCount; ++f) {
        EXPECT_EQ(state.foundation(f).count, 1);
        EXPECT_EQ(state.foundation(f).top(), f);
    }
    EXPECT_TRUE(state.upturned().empty());
    EXPECT_EQ(state.wastePileCount, 5);
    EXPECT_FALSE(state.selection);
    EXPECT_FALSE(state.gameOver);
    EXPECT_TRUE(state.undoLog.empty());
    // Only the 48 stock cards are counted; the foundations' cards are not.
    EXPECT_EQ(cardsLeft(state), StockSize);
}

TEST(DealtState, AWastePileCountFromADamagedRecordIsClamped) {
    // 9 is lowered to 6 and −3 is raised to 0.
    EXPECT_EQ(dealtState(orderedStock(), 9).wastePileCount, 6);
    EXPECT_EQ(dealtState(orderedStock(), -3).wastePileCount, 0);
}

// A named case: setUp changes the dealt table, and the move is checked against the expected
// verdict and player text. The cases show an empty text for allowed moves and for the StockEmpty,
// SourceEmpty, NotAMove and GameOver refusals.
struct CheckCase {
    const char* what;
    void (*setUp)(GameState&);
    Move move;
    Verdict verdict;
    const char* text;
};

// Foundations as dealt: 1 needs a 2, 2 a 4, 3 a 6, 4 an 8.
const CheckCase checkCases[] = {
    {"stock turn", [](GameState& s) { layRanks(s, Stock, {9}); }, Move::turnStock(), {}, ""},
    {"stock turned twice",
     [](GameState& s) { layRanks(s, Stock, {9}), layRanks(s, Upturned, {10}); },
     Move::turnStock(),
     {Refusal::UpturnedWaiting, 0},
     "You must do something with the upturned card"},
    {"empty stock with a card waiting is told about the card",
     [](GameState& s) { layRanks(s, Upturned, {10}); },
     Move::turnStock(),
     {Refusal::UpturnedWaiting, 0},
     "You must do something with the upturned card"},
    {"empty stock", [](GameState&) {}, Move::turnStock(), {Refusal::StockEmpty, 0}, ""},
    {"upturned to waste",
     [](GameState& s) { layRanks(s, Upturned, {10}); },
     Move::upturnedToWaste(6),
     {},
     ""},
    {"upturned to a waste pile out of play",
     [](GameState& s) {
         layRanks(s, Upturned, {10});
         // Pile 5 is outside the four in play, so the move is NotAMove rather than allowed.
         s.wastePileCount = 4;
     },
     Move::upturnedToWaste(5),
     {Refusal::NotAMove, 0},
     ""},
    {"nothing upturned",
     [](GameState&) {},
     Move::upturnedToWaste(1),
     {Refusal::SourceEmpty, 0},
     ""},
    {"waste to waste",
     [](GameState& s) { layRanks(s, wastePileId(1), {3}); },
     Move{wastePileId(1), wastePileId(2)},
     {Refusal::NotAMove, 0},
     ""},
    {"stock to foundation",
     [](GameState& s) { layRanks(s, Stock, {2}); },
     Move::toFoundation(Stock, 1),
     {Refusal::NotAMove, 0},
     ""},
    {"foundation to waste",
     [](GameState&) {},
     Move{foundationId(1), wastePileId(1)},
     {Refusal::NotAMove, 0},
     ""},
    {"upturned fits",
     [](GameState& s) { layRanks(s, Upturned, {8}); },
     Move::toFoundation(Upturned, 4),
     {},
     ""},
    {"waste top fits",
     [](GameState& s) {
         // The 6 is on top, which is what foundation 3 needs.
         layRanks(s, wastePileId(3), {8, 6});
     },
     Move::toFoundation(wastePileId(3), 3),
     {},
     ""},
    {"a card under the top does not count",
     [](GameState& s) {
         // The 8 is on top. The verdict carries neededRank 6 so that the text can name it.
         layRanks(s, wastePileId(3), {6, 8});
     },
     Move::toFoundation(wastePileId(3), 3),
     {Refusal::WrongRank, 6},
     "Next card on this pile is a 6"},
    {"wrong rank names an Ace with its article",
     [](GameState& s) {
         fillFoundationTo(s, 2, 6); // 2 4 6 8 10 12, needs an Ace
         // The 3 does not fit, and the text names the Ace with "an".
         layRanks(s, Upturned, {3});
     },
     Move::toFoundation(Upturned, 2),
     {Refusal::WrongRank, 1},
     "Next card on this pile is an Ace"},
    {"wrong rank names an 8 with its article",
     [](GameState& s) { layRanks(s, Upturned, {7}); },
     Move::toFoundation(Upturned, 4),
     {Refusal::WrongRank, 8},
     "Next card on this pile is an 8"},
    {"wrong rank names a Jack",
     [](GameState& s) {
         // Ace to 10 are laid, so the foundation needs a Jack (11).
         fillFoundationTo(s, 1, 10);
         layRanks(s, Upturned, {7});
     },
     Move::toFoundation(Upturned, 1),
     {Refusal::WrongRank, 11},
     "Next card on this pile is a Jack"},
    {"full foundation before the rank",
     [](GameState& s) {
         // A full foundation is reported as FoundationFull before the rank is compared, even
         // though its count would ask for a 2.
         fillFoundationTo(s, 2, 13);
         layRanks(s, Upturned, {2});
     },
     Move::toFoundation(Upturned, 2),
     {Refusal::FoundationFull, 0},
     "This pile is full!"},
    {"a full foundation refuses even an empty source",
     [](GameState& s) { fillFoundationTo(s, 2, 13); },
     Move::toFoundation(Upturned, 2),
     {Refusal::FoundationFull, 0},
     "This pile is full!"},
    {"game over refuses everything",
     [](GameState& s) {
         layRanks(s, Stock, {9});
         // gameOver outranks the stock turn, which would otherwise be allowed.
         s.gameOver = true;
     },
     Move::turnStock(),
     {Refusal::GameOver, 0},
     ""},
};

class Check : public testing::TestWithParam<CheckCase> {};

TEST_P(Check, AnswersWithTheReasonThePlayerIsTold) {
    GameState state = emptyTable();
    GetParam().setUp(state);
    // Besides the verdict and its text, each case checks that legalMoves lists the move exactly
    // when check allows it.
    const Verdict verdict = check(state, GetParam().move);
    EXPECT_EQ(verdict.refusal, GetParam().verdict.refusal);
    EXPECT_EQ(verdict.neededRank, GetParam().verdict.neededRank);
    EXPECT_EQ(refusalText(verdict), GetParam().text);
    const MoveList legal = legalMoves(state);
    EXPECT_EQ(std::find(legal.begin(), legal.end(), GetParam().move) != legal.end(),
              verdict.allowed());
}

// Test names keep only the letters and digits of the description, so "stock turn" becomes
// "stockturn". A name with spaces would not be accepted.
INSTANTIATE_TEST_SUITE_P(Rules, Check, testing::ValuesIn(checkCases), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.what; *c != 0; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
            name += *c;
        }
    }
    return name;
});

TEST(LegalMoves, ListsTheStockTurnThenWastePilesThenFoundationsInOrder) {
    // Only four waste piles are in play. The stock is empty, so no stock turn is expected.
    GameState state = emptyTable(4);
    layRanks(state, Upturned, {4});
    layRanks(state, wastePileId(2), {2});
    layRanks(state, wastePileId(5), {2}); // out of play
    // First come upturned-to-waste moves for piles 1–4, then foundation moves: the upturned 4 fits
    // foundation 2 and pile 2's 2 fits foundation 1. Pile 5's 2 is left out.
    const std::vector<Move> expected = {
        Move::upturnedToWaste(1),        Move::upturnedToWaste(2),
        Move::upturnedToWaste(3),        Move::upturnedToWaste(4),
        Move::toFoundation(Upturned, 2), Move::toFoundation(wastePileId(2), 1),
    };
    const MoveList legal = legalMoves(state);
    EXPECT_EQ(std::vector<Move>(legal.begin(), legal.end()), expected);
}

TEST(ApplyAndUndo, MoveOneCardClearTheSelectionAndKeepTheLog) {
    GameState state = dealtState(orderedStock(), 6);
    const GameState dealt = state;
    // The selection is set first to show that apply clears it.
    state.selection = Upturned;
    apply(state, Move::turnStock());
    EXPECT_EQ(state.upturned().top(), 52);
    EXPECT_EQ(state.stock().count, StockSize - 1);
    EXPECT_FALSE(state.selection);
    apply(state, Move::upturnedToWaste(2));
    EXPECT_EQ(state.wastePile(2).top(), 52);
    // The log keeps both moves, the newest last.
    ASSERT_EQ(state.undoLog.count, 2);
    EXPECT_EQ(state.undoLog.moves[1], Move::upturnedToWaste(2));

    state.selection = wastePileId(2);
    // Undo clears the selection as well, and it returns the 52 to the upturned pile.
    EXPECT_TRUE(undo(state));
    EXPECT_FALSE(state.selection);
    EXPECT_EQ(state.upturned().top(), 52);
    EXPECT_TRUE(undo(state));
    // After the second undo, the whole state equals the dealt copy, log and stock included.
    EXPECT_EQ(state, dealt);
    // With an empty log, undo returns false and changes nothing.
    EXPECT_FALSE(undo(state));
    EXPECT_EQ(state, dealt);
}

TEST(EndOfGame, AllFourFoundationsFullWins) {
    GameState state = emptyTable();
    for (int f = 1; f <= 4; ++f) {
        // isWon is checked before each fill, so three full foundations are never a win.
        EXPECT_FALSE(isWon(state));
        fillFoundationTo(state, f, 13);
    }
    EXPECT_TRUE(isWon(state));
    EXPECT_EQ(cardsLeft(state), 0);
}

struct LostCase {
    const char* what;
    void (*setUp)(GameState&);
    bool lost;
    int cardsLeft;
};

// Each case gives a setUp on the dealt table, whether the game is lost, and the number of cards
// left in the stock, the upturned pile and the waste piles in play.
const LostCase lostCases[] = {
    {"no free card fits",
     [](GameState& s) {
         layRanks(s, Upturned, {5});
         // Nothing fits: the upturned 5 and the 9 on top of pile 1 match none of 2, 4, 6 and 8.
         // That leaves 3 cards.
         layRanks(s, wastePileId(1), {2, 9});
     },
     true, 3},
    {"a card in the stock", [](GameState& s) { layRanks(s, Stock, {5}); }, false, 1},
    {"the upturned card fits", [](GameState& s) { layRanks(s, Upturned, {8}); }, false, 1},
    {"a waste top fits", [](GameState& s) { layRanks(s, wastePileId(4), {6}); }, false, 1},
    {"only a full foundation would take it",
     [](GameState& s) {
         fillFoundationTo(s, 2, 13); // its count would ask for a 2 again
         // Both cards on pile 1 are 2s, and those 2 cards are all that is counted.
         layRanks(s, wastePileId(1), {2, 2});
         s.pile(foundationId(1)).push(heartOfRank(2)); // foundation 1 now needs a 3
     },
     true, 2},
    {"a pile out of play neither saves nor counts",
     [](GameState& s) {
         s.wastePileCount = 4;
         layRanks(s, wastePileId(5), {2});
         // The 2 on pile 5 would fit foundation 1 but is out of play. The 10 fits nothing.
         layRanks(s, wastePileId(1), {10});
     },
     true, 1},
};

class Lost : public testing::TestWithParam<LostCase> {};

TEST_P(Lost, NeedsAnEmptyStockAndNoFreeCardThatFits) {
    GameState state = emptyTable();
    GetParam().setUp(state);
    EXPECT_EQ(isLost(state), GetParam().lost) << GetParam().what;
    EXPECT_EQ(cardsLeft(state), GetParam().cardsLeft) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Rules, Lost, testing::ValuesIn(lostCases));

TEST(EndOfGame, EndingAGameForgetsTheLogAndRefusesEveryMove) {
    GameState state = dealtState(orderedStock(), 6);
    apply(state, Move::turnStock());
    // endGame is called with a move in the log to show that the log is dropped.
    endGame(state);
    EXPECT_TRUE(state.gameOver);
    EXPECT_FALSE(undo(state));
    // A finished game lists no moves at all.
    EXPECT_TRUE(legalMoves(state).empty());
}

// Random play over many deals: every legal move keeps all 52 cards exactly once with every
// foundation in its sequence, every listed move is allowed, and undoing everything gives
// the dealt state back.
TEST(RandomPlay, KeepsTheCardsAndUndoesBackToTheDeal) {
    // A fixed seed makes every run play the same games.
    std::mt19937 random(12);
    for (int game = 0; game < 200; ++game) {
        StockOrder order = orderedStock();
        std::shuffle(order.begin(), order.end(), random);
        // The count of waste piles cycles through 4, 5 and 6 across the games.
        const GameState dealt = dealtState(order, 4 + game % 3);
        GameState state = dealt;
        for (;;) {
            const MoveList legal = legalMoves(state);
            // A game ends when it is won or no move is left.
            if (legal.empty() || isWon(state)) {
                break;
            }
            for (const Move& move : legal) {
                // Every listed move must also pass check.
                ASSERT_TRUE(check(state, move).allowed());
            }
            // The move played is picked at random from the legal list.
            apply(state, legal[static_cast<int>(random() % static_cast<unsigned>(legal.size()))]);
            // Counts each card code 1–52 over all piles, with slot 0 unused. All 52 slots must
            // hold exactly 1, which fails if a card is missing or doubled.
            std::array<int, CardsInDeck + 1> seen{};
            for (const CardPile& pile : state.piles) {
                for (int k = 0; k < pile.count; ++k) {
                    ++seen[pile.cards[static_cast<std::size_t>(k)]];
                }
            }
            ASSERT_EQ(std::count(seen.begin() + 1, seen.end(), 1), CardsInDeck);
            for (int f = 1; f <= FoundationCount; ++f) {
                const CardPile& foundation = state.foundation(f);
                for (int k = 1; k <= foundation.count; ++k) {
                    // The k-th card from the bottom of foundation f must have rank sequenceRank(f,
                    // k).
                    ASSERT_EQ(rankOfCard(foundation.cards[static_cast<std::size_t>(k - 1)]),
                              sequenceRank(f, k));
                }
            }
        }
        // Every move is undone until the log is empty. Matching the dealt copy then shows that
        // each apply was fully reversed.
        while (undo(state)) {
        }
        ASSERT_EQ(state, dealt) << "game " << game;
    }
}

} // namespace
} // namespace mero
