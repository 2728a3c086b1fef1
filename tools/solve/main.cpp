// merovantile-solve: measures the solver's players on numbered deals.
#include "SolveOptions.h"
#include "SolveSummary.h"
#include "game/DealNumber.h"
#include "solver/BasePolicy.h"
#include "solver/FairPlayer.h"
#include "solver/OpenSolver.h"
#include "solver/ThreadCpuTime.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace mero;
using namespace mero::solver;
using mero::solve::DealResult;
using mero::solve::PlayerKind;
using mero::solve::SolveOptions;

// Sets the open solver's limit clock to this thread's CPU time, the same clock threadCpuSeconds
// uses to time it below.
OpenSolverSettings openSettings() {
    OpenSolverSettings settings;
    settings.limitClock = LimitClock::ThreadCpu;
    return settings;
}

// `line` receives the open solver's winning line, or with --line the player's every move.
DealResult playDeal(const SolveOptions& options, std::uint32_t deal, std::vector<Move>& line) {
    DealResult result;
    result.deal = deal;
    // The deal number selects the stock, and wastePiles sets how the start position is dealt from
    // it.
    const Position start = dealtPosition(stockForDeal(deal), options.wastePiles);
    if (options.open) {
        const double before = threadCpuSeconds();
        const OpenResult open = solveOpen(start, openSettings());
        result.seconds = threadCpuSeconds() - before;
        result.outcome = open.outcome;
        result.lineLength = static_cast<int>(open.line.size());
        line = open.line;
        return result;
    }
    // Rescaling keeps the playouts per sample about the same; integer division comes first, so a
    // cap of 1000 over 10 samples with --samples 4 would become 100 × 4 = 400.
    FairPlayerSettings settings = NormalFairPlayer;
    if (options.samples != 0) {
        settings.playoutCap = settings.playoutCap / settings.samples * options.samples;
        settings.samples = options.samples;
    }
    Position position = start;
    Choices choices;
    // Moves that advanceToChoice plays on its own are recorded only when --line asks for them.
    std::vector<Move>* played = options.printLine ? &line : nullptr;
    while (advanceToChoice(position, played)) {
        listChoices(position, choices);
        // A lone choice is played untimed, so decisionSeconds holds only real decisions.
        Move move = choices.moves[0];
        if (choices.count > 1) {
            const double before = threadCpuSeconds();
            if (options.player == PlayerKind::Greedy) {
                move = choices.moves[basePolicyChoice(position, choices)];
            } else {
                move = chooseFairMove(forgetStockOrder(position), settings)->move;
            }
            result.decisionSeconds.push_back(threadCpuSeconds() - before);
        }
        apply(position, move);
        if (played != nullptr) {
            played->push_back(move);
        }
    }
    // A fair game that leaves the loop is judged only won or lost; Unknown comes only from the
    // open solver.
    result.outcome = position.isWon() ? OpenOutcome::Won : OpenOutcome::Lost;
    result.foundationCards = position.foundationCards();
    return result;
}

} // namespace

int main(int argc, char** argv) {
    const auto parsed =
        mero::solve::parseSolveOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "merovantile-solve: %s\n\n%s", parsed.error.c_str(),
                     mero::solve::SolveUsage);
        return 2;
    }
    const SolveOptions options = *parsed.options;
    if (options.help) {
        std::fputs(mero::solve::SolveUsage, stdout);
        return 0;
    }
    // Computed in 64 bits so the widest range, deals 0 to 4294967295, counts as 4294967296 without
    // wrapping.
    const std::uint64_t dealCount = std::uint64_t{options.lastDeal} - options.firstDeal + 1;
    std::vector<DealResult> results(dealCount);
    // done marks finished deals so output stays in deal order even when threads finish out of
    // order.
    std::vector<bool> done(dealCount, false);
    std::vector<std::vector<Move>> lines(options.printLine ? dealCount : 0);
    std::atomic<std::uint64_t> nextDeal{0};
    std::mutex printing;
    std::uint64_t nextToPrint = 0;
    auto work = [&] {
        for (;;) {
            // The atomic increment hands each index to exactly one thread; indexes past the end
            // make the thread return.
            const std::uint64_t index = nextDeal++;
            if (index >= dealCount) {
                return;
            }
            std::vector<Move> line;
            DealResult result =
                playDeal(options, static_cast<std::uint32_t>(options.firstDeal + index), line);
            // The lock guards results, lines, done and nextToPrint together and keeps printed
            // lines from interleaving.
            const std::lock_guard lock(printing);
            results[index] = std::move(result);
            if (options.printLine) {
                lines[index] = std::move(line);
            }
            done[index] = true;
            // Prints the longest finished run from nextToPrint: with deals 0 and 2 done and 1
            // pending, only 0 prints, and when 1 finishes, 1 and 2 print together.
            while (nextToPrint < dealCount && done[nextToPrint]) {
                std::fputs(mero::solve::dealLine(results[nextToPrint], options.open).c_str(),
                           stdout);
                if (options.printLine) {
                    for (const Move& move : lines[nextToPrint]) {
                        std::printf("  %s\n", mero::solve::moveText(move).c_str());
                    }
                    lines[nextToPrint] = {}; // printed: the summary needs only its length
                }
                std::fflush(stdout);
                ++nextToPrint;
            }
        }
    };
    std::vector<std::jthread> workers;
    // Never starts more threads than deals; the calling thread is one of them, so the loop starts
    // at 1.
    const auto threads = static_cast<int>(std::min<std::uint64_t>(options.threads, dealCount));
    for (int t = 1; t < threads; ++t) {
        workers.emplace_back(work);
    }
    work();
    // Destroying the jthreads joins them, so every result is stored before summary reads them.
    workers.clear();
    std::fputs(mero::solve::summary(results, options.open).c_str(), stdout);
    return 0;
}
