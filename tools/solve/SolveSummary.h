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

// One move as --line prints it, piles counted from 1: "turn", "upturned to waste 3",
// "upturned to foundation 2", "waste 5 to foundation 1".
std::string moveText(const solver::Move& move);

// The closing lines; the last is "wins W of D (P %)".
std::string summary(const std::vector<DealResult>& results, bool open);

// The 95 % Wilson interval of a share, in per cent.
std::pair<double, double> wilsonInterval(int wins, int games);

} // namespace mero::solve
