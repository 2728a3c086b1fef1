// The rules of the game over a GameState: whether a move is allowed and why not, the legal
// moves, making and taking back a move, and the end of a game. Every caller that needs a
// rule (clicks, drops, suggestions, the end-of-game check, a solver) asks these.
#pragma once

#include "game/GameState.h"
#include "game/Move.h"
#include "game/Verdict.h"

#include <array>
#include <cstdint>

namespace mero {

// The legal moves of a position: at most one stock turn, six moves to the waste piles and
// four foundations for each of the seven sources.
inline constexpr int MaxLegalMoves = 1 + MaxWastePiles + (1 + MaxWastePiles) * FoundationCount;

struct MoveList {
    std::array<Move, MaxLegalMoves> moves{};
    int count = 0;

    const Move* begin() const { return moves.data(); }
    const Move* end() const { return moves.data() + count; }
    bool empty() const { return count == 0; }
    int size() const { return count; }
    const Move& operator[](int i) const { return moves[static_cast<std::size_t>(i)]; }
};

// The rank of a card code: Ace 1 … King 13.
constexpr std::uint8_t rankOfCard(Card card) {
    return static_cast<std::uint8_t>((card - 1) % RanksInSuit + 1);
}

// Foundation i (1 … 4) starts with rank i and counts by i, wrapping from King to Ace,
// whatever the suit.
bool isFoundationFull(const GameState& state, int i);
// The rank foundation i needs next; on a full foundation the result means nothing.
std::uint8_t nextNeeded(const GameState& state, int i);

// Allowed, or the first reason in the order the player is told: a finished game, a move
// that is none of the game's, then for the stock the waiting upturned card before the empty
// stock, and for a foundation fullness before the rank.
Verdict check(const GameState& state, Move move);

// Every allowed move: the stock turn, then the upturned card to waste piles 1 … n, then the
// upturned card and waste tops 1 … n to foundations 1 … 4.
MoveList legalMoves(const GameState& state);

// Makes an allowed move (check first): the card moves, the selection clears and the move is
// recorded for undo.
void apply(GameState& state, Move move);

// Takes the last recorded move back and clears the selection; false when there is none.
bool undo(GameState& state);

// The cards not on the foundations: stock, upturned card and waste piles in play.
int cardsLeft(const GameState& state);

// All four foundations hold 13 cards.
bool isWon(const GameState& state);

// The stock is empty and neither the upturned card nor any top of a waste pile in play fits
// a foundation that is not full.
bool isLost(const GameState& state);

// Closes a finished game: nothing can be taken back and no move is allowed any more.
void endGame(GameState& state);

} // namespace mero
