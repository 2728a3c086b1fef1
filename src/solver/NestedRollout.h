// Nested rollouts over the real stock: at each choice every option is tried with the search
// one level lower, and the best line found so far is followed. Level 0 is the base policy.
#pragma once

#include "solver/Position.h"
#include "solver/SearchClock.h"
#include "solver/SolverRandom.h"

#include <vector>

namespace mero::solver {

struct RolloutLine {
    int score = -1;
    std::vector<Move> moves;
};

// Makes every base policy line of a search take options the policy rates alike in a random
// order (see basePolicyChoice).
struct RolloutJitter {
    SolverRandom random;
    int size = 0;
};

// The best line found; it may not win. An expired clock ends the search with the line so far
// finished by the base policy.
RolloutLine nestedRollout(const Position& position, int level, SearchClock& clock,
                          RolloutJitter* jitter = nullptr);

} // namespace mero::solver
