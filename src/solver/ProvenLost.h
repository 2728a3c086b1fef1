// Proven lost: a relaxed game in which every card not yet on a foundation or a waste pile is
// at hand at any time and in any order, while the waste piles keep their order. If even that
// game cannot be won, no order of the remaining cards can save the real one.
#pragma once

#include "solver/Position.h"

namespace mero::solver {

enum class Relaxed { Winnable, Unwinnable, Undecided };

// Undecided only when the search gives up after `nodeLimit` positions, which the default
// keeps within a couple of milliseconds.
Relaxed solveRelaxed(const Position& position, long nodeLimit = 40000);

inline bool isProvenLost(const Position& position) {
    return isLost(position) || solveRelaxed(position) == Relaxed::Unwinnable;
}

} // namespace mero::solver
