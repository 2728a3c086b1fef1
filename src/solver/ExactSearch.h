// The exact search over the real stock: every legal move is tried, except where taking a card
// to a foundation is provably never worse; positions already searched are remembered, and a
// position whose relaxation cannot be won is not searched at all.
#pragma once

#include "solver/OpenSolver.h"
#include "solver/SearchClock.h"

namespace mero::solver {

// Won with its line, Lost when every line was searched, Unknown when the clock ran out.
OpenResult exactSearch(const Position& position, bool pruneWithRelaxation, SearchClock& clock);

} // namespace mero::solver
