// Playing or replaying the games, and the estimates taken along them.
#include "CalibrationSamples.h"

#include "game/DealNumber.h"
#include "solver/ChanceEstimate.h"
#include "solver/Choices.h"
#include "solver/FairPlayer.h"
#include "solver/ThreadCpuTime.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

namespace mero::calibrate {
namespace {

using namespace mero::solver;

// Counts only choices with more than one move, so with 4 the first, fifth, ninth and so on of
// those are estimated (choice 0, 4, 8).
constexpr int EstimateEvery = 4;

// One game's positions; false when its moves do not fit.
bool samplesOfGame(const GameMoves& game, int wastePiles, std::vector<Sample>& samples, bool& won) {
    Position position = dealtPosition(stockForDeal(game.deal), wastePiles);
    const CalibrationModel& model = calibrationModel(wastePiles);
    // Counts every move played so far, forced ones included, so that it indexes `game.moves`,
    // which lists forced moves as well as chosen ones.
    std::size_t next = 0;
    int choice = 0;
    std::vector<Move> forced;
    std::vector<Sample> mine;
    while (advanceToChoice(position, &forced)) {
        next += forced.size();
        forced.clear();
        Choices choices;
        listChoices(position, choices);
        // With a single choice this is the move; with more, the fair player's or the recorded move
        // replaces it below.
        Move move = choices.moves[0];
        if (choices.count > 1) {
            Sample sample{wastePiles, game.deal};
            const SeenPosition seen = forgetStockOrder(position);
            // The post-increment tests the count before this choice, so the very first real choice
            // is estimated.
            if (choice++ % EstimateEvery == 0) {
                const double before = threadCpuSeconds();
                // Thread CPU time keeps the other workers' load out of the estimate's measured
                // cost.
                const auto raw = rawRolloutShare(seen, model, ChanceSettings{});
                sample.cpuSeconds = threadCpuSeconds() - before;
                sample.raw = raw->share;
                sample.standardError = raw->standardError;
                sample.rollouts = raw->samples;
                sample.stockSize = seen.stockSize();
            }
            // The fair player decides only when no moves were recorded; a replayed game never asks
            // it.
            if (game.moves.empty()) {
                move = chooseFairMove(seen, NormalFairPlayer)->move;
            }
            // Only estimated positions get rollouts, so the three choices between estimates add
            // nothing.
            if (sample.rollouts > 0) {
                mine.push_back(sample);
            }
        }
        if (!game.moves.empty()) {
            // Recorded moves that run out before the game ends, or one illegal here, reject the
            // game; `samplesOfGames` then rejects the whole run.
            if (next >= game.moves.size() || !isLegal(position, game.moves[next])) {
                return false;
            }
            move = game.moves[next];
        }
        apply(position, move);
        ++next;
    }
    // The outcome is known only at the end, so it is stamped on every kept position now; they wait
    // in `mine` so a rejected game leaves `samples` untouched.
    won = position.isWon();
    for (auto& sample : mine) {
        sample.won = won;
    }
    samples.insert(samples.end(), mine.begin(), mine.end());
    return true;
}

} // namespace

std::optional<std::vector<Sample>> samplesOfGames(const std::vector<GameMoves>& games,
                                                  int wastePiles, int threads) {
    // One slot per game lets workers write without locking. The flags are `char`, not
    // `vector<bool>`, whose packed bits would make writes to neighbouring games race.
    std::vector<std::vector<Sample>> perGame(games.size());
    std::vector<char> won(games.size(), 0);
    std::vector<char> fits(games.size(), 1);
    // Each worker takes the next index until all are handed out, so every game is played exactly
    // once, whatever the thread count.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t index; (index = next++) < games.size();) {
            bool gameWon = false;
            fits[index] = samplesOfGame(games[index], wastePiles, perGame[index], gameWon) ? 1 : 0;
            won[index] = gameWon ? 1 : 0;
        }
    };
    {
        // The `jthread`s join as this block ends, so every slot is filled before it is read below.
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back(work);
        }
    }
    std::vector<Sample> samples;
    int wins = 0;
    for (std::size_t index = 0; index < games.size(); ++index) {
        // A recorded game must also reach its recorded outcome; one mismatch discards everything.
        if (fits[index] == 0 || (!games[index].moves.empty() && games[index].won != won[index])) {
            std::fprintf(stderr, "merovantile-calibrate: the moves of deal %u do not fit it\n",
                         games[index].deal);
            return std::nullopt;
        }
        // Concatenated in game order, so the result's order does not depend on which thread
        // finished first.
        samples.insert(samples.end(), perGame[index].begin(), perGame[index].end());
        wins += won[index];
    }
    std::fprintf(stderr, "%d piles: the fair player won %d of %zu deals\n", wastePiles, wins,
                 games.size());
    return samples;
}

// One line per position: waste piles, deal, raw share, won (0 or 1), standard error, rollouts,
// CPU seconds of the estimate, cards in the stock.
bool saveSamples(const std::string& path, const std::vector<Sample>& samples) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        return false;
    }
    for (const auto& sample : samples) {
        std::fprintf(file, "%d %u %.5f %d %.5f %d %.5f %d\n", sample.wastePiles, sample.deal,
                     sample.raw, sample.won ? 1 : 0, sample.standardError, sample.rollouts,
                     sample.cpuSeconds, sample.stockSize);
    }
    // Buffered writes can still fail at close, so that result decides success.
    return std::fclose(file) == 0;
}

std::optional<std::vector<Sample>> loadSamples(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        return std::nullopt;
    }
    std::vector<Sample> samples;
    std::string line;
    while (std::getline(file, line)) {
        Sample sample;
        int won = 0;
        std::istringstream fields(line);
        // The first four fields are required and range-checked; any bad line rejects the whole
        // file.
        if (!(fields >> sample.wastePiles >> sample.deal >> sample.raw >> won) ||
            sample.wastePiles < 4 || sample.wastePiles > 6 || sample.raw < 0 || sample.raw > 1) {
            std::fprintf(stderr, "merovantile-calibrate: %s: not a samples line: %s\n",
                         path.c_str(), line.c_str());
            return std::nullopt;
        }
        // Missing trailing fields leave the stream failed, so the stock read below fails too and
        // `stockSize` stays -1, which `main` refuses.
        fields >> sample.standardError >> sample.rollouts >> sample.cpuSeconds;
        if (int stock = 0; fields >> stock) {
            sample.stockSize = stock;
        }
        sample.won = won != 0;
        samples.push_back(sample);
    }
    return samples;
}

std::vector<Sample> ofPiles(const std::vector<Sample>& samples, int wastePiles) {
    std::vector<Sample> chosen;
    std::copy_if(samples.begin(), samples.end(), std::back_inserter(chosen),
                 [&](const Sample& sample) { return sample.wastePiles == wastePiles; });
    return chosen;
}

void reportEstimates(const std::vector<Sample>& samples, const std::vector<int>& difficulties) {
    for (const int piles : difficulties) {
        std::vector<double> seconds;
        std::vector<double> errors;
        std::map<std::uint32_t, bool> games;
        double rollouts = 0;
        // The map keeps one entry per deal, so its size counts games, not positions.
        for (const auto& sample : ofPiles(samples, piles)) {
            seconds.push_back(sample.cpuSeconds);
            errors.push_back(sample.standardError);
            rollouts += sample.rollouts;
            games[sample.deal] = sample.won;
        }
        // A difficulty with no positions is skipped, which also keeps the divisions and indexing
        // below off empty vectors.
        if (seconds.empty()) {
            continue;
        }
        std::sort(seconds.begin(), seconds.end());
        std::sort(errors.begin(), errors.end());
        double total = 0;
        for (const double s : seconds) {
            total += s;
        }
        // The small tolerance lets errors stored as exactly 0.01500 count as within 0.015 despite
        // rounding.
        const auto steady = std::count_if(errors.begin(), errors.end(),
                                          [](double error) { return error <= 0.015 + 1e-9; });
        const double n = static_cast<double>(seconds.size());
        // The 99th percentile is the element at size·99/100: with 250 positions, index 247; the
        // median of the errors is at size/2.
        std::fprintf(stderr,
                     "%d piles: %zu positions from %zu games; estimate CPU mean %.0f ms, p99 %.0f "
                     "ms, max %.0f ms; %.0f rollouts on average; standard error at most 0.015 in "
                     "%.1f %% (median %.4f, max %.4f)\n",
                     piles, seconds.size(), games.size(), 1000 * total / n,
                     1000 * seconds[seconds.size() * 99 / 100], 1000 * seconds.back(), rollouts / n,
                     100.0 * static_cast<double>(steady) / n, errors[errors.size() / 2],
                     errors.back());
    }
}

} // namespace mero::calibrate
