// merovantile-solver-bench [--piles 4|5|6] [--deals A-B]
//
// Times the proven-lost check on every position where the tightest-fit policy makes a choice
// in the deals (the policy loses most games, so lost and living positions both come up), and
// asks the open solver, without the check, about the first position of each game the check
// calls lost: it must never win one.
#include "game/DealNumber.h"
#include "solver/BasePolicy.h"
#include "solver/OpenSolver.h"
#include "solver/ProvenLost.h"
#include "solver/ThreadCpuTime.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace mero;
    using namespace mero::solver;
    int wastePiles = 4;
    std::uint32_t first = 1;
    std::uint32_t last = 1000;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--piles" && (value == "4" || value == "5" || value == "6")) {
            wastePiles = value[0] - '0';
        } else if (option == "--deals") {
            const auto deals = parseDealRange(value);
            if (!deals) {
                std::fprintf(stderr, "merovantile-solver-bench: --deals must be A-B\n");
                return 2;
            }
            first = deals->first;
            last = deals->last;
        } else {
            std::fprintf(stderr, "usage: merovantile-solver-bench [--piles 4|5|6] [--deals A-B]\n");
            return 2;
        }
    }
    std::vector<double> seconds;
    std::vector<Position> provenLost;
    int undecided = 0;
    for (std::uint32_t deal = first; deal <= last && deal != 0; ++deal) {
        Position position = dealtPosition(stockForDeal(deal), wastePiles);
        Choices choices;
        bool lostAlready = false;
        while (advanceToChoice(position)) {
            const double before = threadCpuSeconds();
            const Relaxed answer = solveRelaxed(position);
            seconds.push_back(threadCpuSeconds() - before);
            undecided += answer == Relaxed::Undecided ? 1 : 0;
            // Every position after a lost one is lost too: the first of each game is the one to
            // check.
            if (answer == Relaxed::Unwinnable && !lostAlready) {
                provenLost.push_back(position);
                lostAlready = true;
            }
            listChoices(position, choices);
            apply(position, choices.moves[basePolicyChoice(position, choices)]);
        }
    }
    std::sort(seconds.begin(), seconds.end());
    double total = 0;
    for (double s : seconds) {
        total += s;
    }
    auto at = [&seconds](double share) {
        return seconds.empty()
                   ? 0.0
                   : seconds[std::min(
                         seconds.size() - 1,
                         static_cast<std::size_t>(share * static_cast<double>(seconds.size())))];
    };
    std::printf("proven lost: %zu positions, mean %.3f ms, median %.3f ms, p99 %.3f ms, max %.3f "
                "ms; %d undecided; %zu games reached a proven-lost position\n",
                seconds.size(),
                seconds.empty() ? 0.0 : 1000 * total / static_cast<double>(seconds.size()),
                1000 * at(0.5), 1000 * at(0.99), 1000 * (seconds.empty() ? 0.0 : seconds.back()),
                undecided, provenLost.size());
    int contradicted = 0;
    int confirmed = 0;
    OpenSolverSettings settings;
    settings.timeLimit = std::chrono::milliseconds(200);
    settings.limitClock = LimitClock::ThreadCpu;
    settings.pruneWithRelaxation = false; // or the check would only confirm itself
    for (const Position& position : provenLost) {
        const OpenOutcome outcome = solveOpen(position, settings).outcome;
        contradicted += outcome == OpenOutcome::Won ? 1 : 0;
        confirmed += outcome == OpenOutcome::Lost ? 1 : 0;
    }
    std::printf(
        "open solver on the first lost position of each: %d won (must be 0), %d proven lost, %zu "
        "unanswered in 0.2 s\n",
        contradicted, confirmed, provenLost.size() - contradicted - confirmed);
    return contradicted == 0 ? 0 : 1;
}
