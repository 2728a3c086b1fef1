// One deal's measured result and the lines merovantile-solve prints about it.
#pragma once

#include "solver/OpenSolver.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mero::solve {

struct DealResult {
    std::uint32_t deal = 0;
    solver::OpenOutcome outcome = solver::OpenOutcome::Unknown;
    int foundationCards = 0;
    std::vector<double> decisionSeconds; // the fair players: CPU time of each choice
    double seconds = 0;                  // the open solver: CPU time to its answer
    int lineLength = 0;
};

std::string dealLine(const DealResult& result, bool open);

// The closing lines; the last is "wins W of D (P %)".
std::string summary(const std::vector<DealResult>& results, bool open);

// The 95 % Wilson interval of a share, in per cent.
std::pair<double, double> wilsonInterval(int wins, int games);

} // namespace mero::solve
