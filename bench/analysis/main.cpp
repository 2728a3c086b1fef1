// merovantile-analysis-bench --piles 4|5|6 --games FILE [--deals A-B]
//
// Analyses every lost game of a file merovantile-solve --line wrote, as Analyse Game does, and
// prints one answer per game on standard output: which move lost the deal, or that it could
// never be won, or that the analysis found no answer. The CPU time and the open solver's work
// go to standard error, so that two runs' answers can be compared as they are.
#include "GamesFile.h"
#include "game/DealNumber.h"
#include "solver/GameAnalysis.h"
#include "solver/OpenSolver.h"
#include "solver/ThreadCpuTime.h"

#include <cstdio>
#include <ctime>
#include <string>

int main(int argc, char** argv) {
    using namespace mero;
    using namespace mero::solver;
    int wastePiles = 4;
    std::string gamesPath;
    std::uint32_t first = 1;
    std::uint32_t last = 4294967295U;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--piles" && (value == "4" || value == "5" || value == "6")) {
            wastePiles = value[0] - '0';
        } else if (option == "--games") {
            gamesPath = value;
        } else if (option == "--deals") {
            const auto deals = parseDealRange(value);
            if (!deals) {
                gamesPath.clear();
                break;
            }
            first = deals->first;
            last = deals->last;
        } else {
            gamesPath.clear();
            break;
        }
    }
    const auto games =
        gamesPath.empty() ? std::nullopt : solve::readPlayedGames(gamesPath, first, last);
    if (!games) {
        std::fprintf(stderr, "usage: merovantile-analysis-bench --piles 4|5|6 --games FILE "
                             "[--deals A-B]\n  (FILE: what merovantile-solve --line printed)\n");
        return 2;
    }
    int lost = 0;
    int named = 0;
    double total = 0;
    double longest = 0;
    for (const auto& game : *games) {
        if (game.won) {
            continue;
        }
        ++lost;
        const double before = threadCpuSeconds();
        const GameAnalysis analysis =
            *analyseGame(dealtPosition(stockForDeal(game.deal), wastePiles), game.moves);
        const double seconds = threadCpuSeconds() - before;
        total += seconds;
        longest = std::max(longest, seconds);
        switch (analysis.verdict) {
        case GameAnalysis::Verdict::CouldHaveWon:
            ++named;
            std::printf("deal %u: last winnable before move %d\n", game.deal,
                        analysis.lastWinnableBeforeMove);
            break;
        case GameAnalysis::Verdict::NeverWinnable:
            std::printf("deal %u: never winnable\n", game.deal);
            break;
        case GameAnalysis::Verdict::NoAnswer:
            std::printf("deal %u: no answer\n", game.deal);
            break;
        }
        std::fflush(stdout);
        std::fprintf(stderr, "deal %u: %.0f ms CPU\n", game.deal, seconds * 1000);
    }
    std::fprintf(stderr,
                 "%d lost games, a move named in %d; CPU per analysis mean %.0f ms, longest %.0f "
                 "ms\n",
                 lost, named, lost == 0 ? 0.0 : 1000 * total / lost, 1000 * longest);
    return 0;
}
