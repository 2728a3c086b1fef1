// Nested rollouts over the real stock: at each choice every option is tried with the search
// one level lower, and the best line found so far is followed. Level 0 is the base policy.
#pragma once

#include "solver/Position.h"
#include "solver/SearchClock.h"

#include <vector>

namespace mero::solver {

struct RolloutLine {
    int score = -1;
    std::vector<Move> moves;
};

// The best line found; it may not win. An expired clock ends the search with the line so far
// finished by the base policy.
RolloutLine nestedRollout(const Position& position, int level, SearchClock& clock);

} // namespace mero::solver
