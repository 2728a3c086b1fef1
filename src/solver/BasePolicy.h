// The quick policy every rollout finishes with, "tightest fit": a card goes to a foundation
// when it can; otherwise onto the pile whose top is needed later than the card by the smallest
// margin; failing that onto an empty pile, kept first for a King, which is needed last; and
// failing that onto the pile whose top is needed latest, so no card needed soon is buried.
#pragma once

#include "solver/Choices.h"
#include "solver/SolverRandom.h"

namespace mero::solver {

// How many cards each foundation must take before it wants `rank`, the least over the
// foundations; a large number when no foundation wants it any more.
// Two places beyond the Kings make it one vector register wide, so the four foundations' figures
// are merged in one step.
struct NeedDistances {
    alignas(16) std::array<std::uint8_t, 16> of;
    explicit NeedDistances(const Position& position);
};

// The index into `choices` the policy takes.
int basePolicyChoice(const Position& position, const Choices& choices);

// The same with every option's cost raised by a random amount below `jitter`, so that options
// the policy rates alike are taken in turn: repeated searches then follow different lines.
int basePolicyChoice(const Position& position, const Choices& choices, SolverRandom* random,
                     int jitter);

// The move basePolicyChoice takes among listChoices' options in a position left by
// advanceToChoice, found without listing them when the choice is where the upturned card goes:
// the rollouts ask it at nearly every card. `choices` is room for the rarer other choices.
Move basePolicyMove(const Position& position, Choices& choices);

// The same for an upturned card, which the position must have.
Move basePolicyPlacement(const Position& position);

// Plays the base policy to the end of the game; `played`, when given, receives every move.
void playOutWithBasePolicy(Position& position, std::vector<Move>* played = nullptr);

// A finished game's score: its foundation cards, and a bonus for a win that outweighs them all.
inline constexpr int WinBonus = 100;
inline int finalScore(const Position& position) {
    return position.foundationCards() + (position.isWon() ? WinBonus : 0);
}

} // namespace mero::solver
