// Where play needs a decision. Moves that cannot matter are made at once: turning when
// nothing else can move, and foundation plays that share neither their card nor their
// foundation with another play. What is left is a real choice: where the upturned card goes,
// or which of several competing free cards goes to which foundation.
#pragma once

#include "solver/Position.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mero::solver {

struct Choices {
    std::array<Move, Foundations + MaxWastePiles + Foundations * MaxWastePiles> moves{};
    int count = 0;

    void add(const Move& move) { moves[count++] = move; }
};

// Plays the moves that need no decision until the game is over or a choice is due; returns
// false when the game is over.
// `played`, when given, receives every move made.
bool advanceToChoice(Position& position, std::vector<Move>* played = nullptr);

// advanceToChoice after the upturned card was laid on waste pile `pile`, in a position where
// no other waste top fits a foundation (true whenever the card was turned by advanceToChoice,
// which turns only when none fits). A rollout does this at nearly every card, and then only
// the card just laid needs looking at.
bool advanceAfterWastePlacement(Position& position, int pile, std::vector<Move>* played = nullptr);

// The distinct choices in a position left by advanceToChoice: of several empty waste
// piles only the first is offered, since they are alike.
void listChoices(const Position& position, Choices& choices);

// Calls `visit(pile)` for each waste pile the upturned card may be laid on, in order: every
// pile with cards and the first empty one.
template <class Visit>
void forEachOfferedPile(const Position& position, Visit visit) {
    bool emptyOffered = false;
    for (int p = 0; p < position.wastePiles; ++p) {
        if (position.pileSize[p] == 0) {
            if (emptyOffered) {
                continue;
            }
            emptyOffered = true;
        }
        visit(p);
    }
}

} // namespace mero::solver
