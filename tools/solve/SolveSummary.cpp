// The figures merovantile-solve prints.
#include "SolveSummary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mero::solve {
namespace {

// Formats into a fixed 256-byte buffer, and snprintf cuts longer output short, so the returned
// text is at most 255 characters.
std::string format(const char* pattern, auto... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

// Nearest-rank percentile of an already sorted vector: the index is ceil(share × n) − 1, so with n
// = 10 and share 0.9 it is ceil(9) − 1 = 8, the ninth value; an empty vector gives 0.
double percentile(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) {
        return 0;
    }
    const auto index =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1;
    // The min clamps the computed index to the last element.
    return sorted[std::min(index, sorted.size() - 1)];
}

// Unknown breaks out of the switch to the shared return below, so it and any unlisted value print
// "unknown".
const char* outcomeWord(solver::OpenOutcome outcome) {
    switch (outcome) {
    case solver::OpenOutcome::Won:
        return "won";
    case solver::OpenOutcome::Lost:
        return "lost";
    case solver::OpenOutcome::Unknown:
        break;
    }
    return "unknown";
}

} // namespace

// Wilson score interval with z = 1.959964 for 95 %, clamped to 0…1 and scaled to per cent; no
// games gives the whole 0…100. Example: 5 wins of 10 gives p = 0.5, centre (0.5 + 0.192) / 1.384 =
// 0.5, half 1.96 × √(0.025 + 0.0096) / 1.384 ≈ 0.263, so 23.7 % … 76.3 %.
std::pair<double, double> wilsonInterval(int wins, int games) {
    if (games == 0) {
        return {0, 100};
    }
    const double z = 1.959964;
    const double n = games;
    const double p = wins / n;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return {100 * std::max(0.0, centre - half), 100 * std::min(1.0, centre + half)};
}

// Pile and foundation numbers are shown counted from 1, so move.pile 2 prints as pile 3.
std::string moveText(const solver::Move& move) {
    const int pile = move.pile + 1;
    const int foundation = move.foundation + 1;
    switch (move.kind) {
    case solver::Move::Kind::Turn:
        return "turn";
    case solver::Move::Kind::UpturnedToWaste:
        return format("upturned to waste %d", pile);
    case solver::Move::Kind::UpturnedToFoundation:
        return format("upturned to foundation %d", foundation);
    case solver::Move::Kind::WasteToFoundation:
        return format("waste %d to foundation %d", pile, foundation);
    }
    // Reached only for a kind value outside the listed cases.
    return "";
}

// Open mode reports the one solve time and, only when won, the line length; fair mode sums the
// per-choice CPU seconds, so choices of 0.002 s and 0.003 s print as "2 choices, 5.0 ms CPU".
std::string dealLine(const DealResult& result, bool open) {
    if (open) {
        // The inner format's temporary string lives until the end of this full expression, so its
        // c_str stays valid while the outer snprintf reads it.
        return format("deal %u: %s in %.1f ms%s\n", result.deal, outcomeWord(result.outcome),
                      result.seconds * 1000,
                      result.outcome == solver::OpenOutcome::Won
                          ? format(", %d moves", result.lineLength).c_str()
                          : "");
    }
    double total = 0;
    for (double seconds : result.decisionSeconds) {
        total += seconds;
    }
    return format("deal %u: %s, %d foundation cards, %zu choices, %.1f ms CPU\n", result.deal,
                  outcomeWord(result.outcome), result.foundationCards,
                  result.decisionSeconds.size(), total * 1000);
}

std::string summary(const std::vector<DealResult>& results, bool open) {
    const int games = static_cast<int>(results.size());
    int wins = 0;
    std::string text;
    if (open) {
        // Unknown deals are left out of solveTimes, so a time limit counts only proven outcomes,
        // yet each share below divides by all games.
        int lost = 0;
        std::vector<double> solveTimes;
        for (const auto& result : results) {
            wins += result.outcome == solver::OpenOutcome::Won ? 1 : 0;
            lost += result.outcome == solver::OpenOutcome::Lost ? 1 : 0;
            if (result.outcome != solver::OpenOutcome::Unknown) {
                solveTimes.push_back(result.seconds);
            }
        }
        // Unknown is derived as games minus wins minus lost rather than counted.
        text += format("proven lost %d, unknown %d\n", lost, games - wins - lost);
        // Limits are in seconds and print in milliseconds through %g, so 0.001 shows as "1 ms" and
        // 10.0 as "10000 ms".
        for (const double limit : {0.001, 0.01, 0.1, 1.0, 10.0}) {
            const auto solved = std::count_if(solveTimes.begin(), solveTimes.end(),
                                              [limit](double seconds) { return seconds <= limit; });
            text += format("solved within %g ms: %ld of %d (%.1f %%)\n", limit * 1000,
                           static_cast<long>(solved), games,
                           games == 0 ? 0.0 : 100.0 * static_cast<double>(solved) / games);
        }
    } else {
        // Every choice of every deal joins one pool, so deals with more choices weigh more in the
        // mean and percentiles.
        std::vector<double> decisions;
        for (const auto& result : results) {
            wins += result.outcome == solver::OpenOutcome::Won ? 1 : 0;
            decisions.insert(decisions.end(), result.decisionSeconds.begin(),
                             result.decisionSeconds.end());
        }
        // Sorting is required because percentile picks values by rank.
        std::sort(decisions.begin(), decisions.end());
        double total = 0;
        for (double seconds : decisions) {
            total += seconds;
        }
        // The interval is over deals won, not over choices.
        const auto [low, high] = wilsonInterval(wins, games);
        text += format("95 %% interval %.1f %% ... %.1f %%\n", low, high);
        text +=
            format("CPU per choice (%zu choices): mean %.2f ms, median %.2f ms, p90 %.2f ms, p99 "
                   "%.2f ms\n",
                   decisions.size(),
                   decisions.empty() ? 0.0 : total * 1000 / static_cast<double>(decisions.size()),
                   percentile(decisions, 0.5) * 1000, percentile(decisions, 0.9) * 1000,
                   percentile(decisions, 0.99) * 1000);
    }
    // The wins line comes last in both modes; with no games the share is printed as 0.0 % instead
    // of dividing by zero.
    text +=
        format("wins %d of %d (%.1f %%)\n", wins, games, games == 0 ? 0.0 : 100.0 * wins / games);
    return text;
}

} // namespace mero::solve
