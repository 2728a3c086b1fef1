// merovantile-calibrate [--deals A-B] [--threads N] [--check] [--save FILE | --load FILE]
//
// Plays the deals with the fair player (normal) on each difficulty and, at every fourth
// choice, takes the chance estimate's raw rollout share; when the game ends, each share is
// paired with whether the game was won. The share of wins among the positions of each raw
// share, made to rise with the raw share, is that difficulty's calibration curve. The curves
// are fitted on the first two thirds of the deals and checked on the last third, then fitted
// again on all of them; the source file of the curves goes to standard output and the check
// to standard error. The default deals lie far from any the tests play.
//
// With --check nothing is fitted: the curves built into the program are checked on all the
// deals, which should be others than those they were fitted on, and the fair player's wins on
// them are counted.
//
// Playing is the slow part: --save writes every position's raw share and outcome to a file, and
// --load fits or checks from such a file (of one or more runs) instead of playing again.
#include "game/DealNumber.h"
#include "solver/ChanceCalibration.h"
#include "solver/ChanceEstimate.h"
#include "solver/FairPlayer.h"
#include "solver/PlayGame.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace mero;
using namespace mero::solver;

struct Sample {
    int wastePiles = 0;
    std::uint32_t deal = 0;
    double raw = 0;
    bool won = false;
};

constexpr int EstimateEvery = 4;

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::vector<Sample> samplesOfDeal(std::uint32_t deal, int wastePiles,
                                  std::vector<double>& estimateSeconds, char& won) {
    std::vector<Sample> samples;
    int choice = 0;
    const Position end = playGame(dealtPosition(stockForDeal(deal), wastePiles),
                                  [&](const Position& position, const Choices&) {
                                      if (choice++ % EstimateEvery == 0) {
                                          const double before = threadCpuSeconds();
                                          const auto raw =
                                              rawRolloutShare(position, deal, ChanceSettings{});
                                          estimateSeconds.push_back(threadCpuSeconds() - before);
                                          samples.push_back({wastePiles, deal, *raw, false});
                                      }
                                      return chooseFairMove(position, NormalFairPlayer, deal)->move;
                                  });
    won = end.isWon() ? 1 : 0;
    for (auto& sample : samples) {
        sample.won = end.isWon();
    }
    return samples;
}

// The check's bins: tenths of the calibrated chance.
constexpr int CheckBins = 10;

int binOf(double chance) {
    return std::min(CheckBins - 1, static_cast<int>(chance * CheckBins));
}

using Curve = std::vector<CalibrationPoint>;

// Raw shares come in steps (the estimate counts wins among a fixed number of rollouts). The
// positions of neighbouring steps are grouped until a group holds this many, so that one
// group's share of wins rests on many games; a raw share of nothing stays alone, as nearly all
// of those games are lost.
constexpr double PositionsPerGroup = 100;

// The observed win share of each group, pooled with neighbours wherever a higher share won
// less often than a lower one, so that the curve only rises. Each pooled group gives one
// point: its positions' mean raw share and their share of wins. Groups finer than tenths keep
// the steep low end of the curve, where a few rollout wins more mean many more games won.
Curve fit(const std::vector<Sample>& samples) {
    const int steps = ChanceSettings{}.samples;
    struct Group {
        double rawSum = 0;
        double wins = 0;
        double count = 0;
        double share() const { return wins / count; }
        void add(const Group& other) {
            rawSum += other.rawSum;
            wins += other.wins;
            count += other.count;
        }
    };
    std::vector<Group> atStep(static_cast<std::size_t>(steps) + 1);
    for (const auto& sample : samples) {
        auto& group = atStep[static_cast<std::size_t>(std::lround(sample.raw * steps))];
        group.add({sample.raw, sample.won ? 1.0 : 0.0, 1});
    }
    std::vector<Group> groups;
    Group forming;
    for (std::size_t step = 0; step < atStep.size(); ++step) {
        forming.add(atStep[step]);
        if (forming.count > 0 && (step == 0 || forming.count >= PositionsPerGroup)) {
            groups.push_back(forming);
            forming = {};
        }
    }
    if (forming.count > 0) {
        if (groups.size() > 1) {
            groups.back().add(forming);
        } else {
            groups.push_back(forming);
        }
    }
    std::vector<Group> pooled;
    for (const auto& group : groups) {
        pooled.push_back(group);
        while (pooled.size() >= 2 && pooled[pooled.size() - 2].share() >= pooled.back().share()) {
            const Group last = pooled.back();
            pooled.pop_back();
            pooled.back().add(last);
        }
    }
    Curve curve;
    for (const auto& group : pooled) {
        curve.push_back({group.rawSum / group.count, group.share()});
    }
    return curve;
}

// For each bin: positions, the games they come from, mean calibrated chance, share won, and
// the 95 % sampling error of their difference were the chances right; returns the largest
// difference in a bin of 30 or more positions. The positions of one game share its outcome,
// so the error is counted by games: a bin's figure is only as steady as its count of games.
double check(CalibrationCurve curve, const std::vector<Sample>& samples, int wastePiles) {
    std::array<double, CheckBins> predicted{};
    std::array<double, CheckBins> wins{};
    std::array<int, CheckBins> count{};
    struct GameInBin {
        double positions = 0;
        double chanceSum = 0;
    };
    std::array<std::map<std::uint32_t, GameInBin>, CheckBins> gamesOf;
    for (const auto& sample : samples) {
        const double chance = calibratedChance(curve, sample.raw);
        const int bin = binOf(chance);
        predicted[bin] += chance;
        wins[bin] += sample.won ? 1 : 0;
        ++count[bin];
        auto& game = gamesOf[bin][sample.deal];
        game.positions += 1;
        game.chanceSum += chance;
    }
    double worst = 0;
    for (int bin = 0; bin < CheckBins; ++bin) {
        if (count[bin] == 0) {
            continue;
        }
        const double difference = std::abs(predicted[bin] / count[bin] - wins[bin] / count[bin]);
        // Each game is won or lost once for all its positions in the bin.
        double variance = 0;
        for (const auto& [deal, game] : gamesOf[bin]) {
            const double chance = game.chanceSum / game.positions;
            variance += game.positions * game.positions * chance * (1 - chance);
        }
        const double sampling = 1.96 * std::sqrt(variance) / count[bin];
        std::fprintf(stderr,
                     "  %d piles, chance %3d-%3d %%: %5d positions from %4zu games, said %.3f, "
                     "won %.3f, off by %.3f (sampling error +-%.3f)\n",
                     wastePiles, bin * 10, bin * 10 + 10, count[bin], gamesOf[bin].size(),
                     predicted[bin] / count[bin], wins[bin] / count[bin], difference, sampling);
        if (count[bin] >= 30) {
            worst = std::max(worst, difference);
        }
    }
    return worst;
}

std::vector<Sample> playDeals(std::uint32_t first, std::uint32_t last, int wastePiles,
                              int threads) {
    const std::uint32_t dealCount = last - first + 1;
    std::vector<std::vector<Sample>> perDeal(dealCount);
    std::vector<char> won(dealCount, 0);
    std::vector<double> estimateSeconds;
    std::mutex merging;
    std::atomic<std::uint32_t> next{0};
    auto work = [&] {
        std::vector<double> mine;
        for (std::uint32_t index; (index = next++) < dealCount;) {
            perDeal[index] = samplesOfDeal(first + index, wastePiles, mine, won[index]);
        }
        const std::lock_guard lock(merging);
        estimateSeconds.insert(estimateSeconds.end(), mine.begin(), mine.end());
    };
    {
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back(work);
        }
    }
    std::vector<Sample> samples;
    int wins = 0;
    for (std::uint32_t index = 0; index < dealCount; ++index) {
        samples.insert(samples.end(), perDeal[index].begin(), perDeal[index].end());
        wins += won[index];
    }
    std::sort(estimateSeconds.begin(), estimateSeconds.end());
    double total = 0;
    for (double seconds : estimateSeconds) {
        total += seconds;
    }
    std::fprintf(
        stderr, "%d piles: %zu positions; estimate CPU mean %.0f ms, p99 %.0f ms\n", wastePiles,
        samples.size(),
        1000 * total / static_cast<double>(std::max<std::size_t>(1, estimateSeconds.size())),
        estimateSeconds.empty() ? 0.0 : 1000 * estimateSeconds[estimateSeconds.size() * 99 / 100]);
    std::fprintf(stderr, "%d piles: the fair player won %d of %u deals\n", wastePiles, wins,
                 dealCount);
    return samples;
}

// One line per position: waste piles, deal, raw share, won (0 or 1).
bool saveSamples(const std::string& path, const std::vector<Sample>& samples) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        return false;
    }
    for (const auto& sample : samples) {
        std::fprintf(file, "%d %u %.4f %d\n", sample.wastePiles, sample.deal, sample.raw,
                     sample.won ? 1 : 0);
    }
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
        if (!(fields >> sample.wastePiles >> sample.deal >> sample.raw >> won) ||
            sample.wastePiles < 4 || sample.wastePiles > 6 || sample.raw < 0 || sample.raw > 1) {
            std::fprintf(stderr, "merovantile-calibrate: %s: not a samples line: %s\n",
                         path.c_str(), line.c_str());
            return std::nullopt;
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

// The positions of the first two thirds of the deals, and of the rest.
std::pair<std::vector<Sample>, std::vector<Sample>>
splitByDeal(const std::vector<Sample>& samples) {
    std::set<std::uint32_t> deals;
    for (const auto& sample : samples) {
        deals.insert(sample.deal);
    }
    std::vector<std::uint32_t> ordered(deals.begin(), deals.end());
    const std::uint32_t firstChecked = ordered.empty() ? 0 : ordered[ordered.size() * 2 / 3];
    std::pair<std::vector<Sample>, std::vector<Sample>> halves;
    for (const auto& sample : samples) {
        (sample.deal < firstChecked ? halves.first : halves.second).push_back(sample);
    }
    return halves;
}

struct Options {
    std::uint32_t first = 1000001;
    std::uint32_t last = 1000090;
    int threads = 1;
    bool checkOnly = false;
    std::string savePath;
    std::string loadPath;
};

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--check") {
            options.checkOnly = true;
            --i;
            continue;
        }
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const std::string value = argv[i + 1];
        if (option == "--deals") {
            const auto dash = value.find('-');
            const auto a = parseDealNumber(value.substr(0, dash));
            const auto b = dash == std::string::npos ? a : parseDealNumber(value.substr(dash + 1));
            if (!a || !b || *b < *a) {
                return std::nullopt;
            }
            options.first = *a;
            options.last = *b;
        } else if (option == "--threads") {
            options.threads = std::clamp(std::atoi(value.c_str()), 1, 64);
        } else if (option == "--save") {
            options.savePath = value;
        } else if (option == "--load") {
            options.loadPath = value;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// The points as the project's formatting lays them out: five to a line.
std::string curveSource(const Curve& curve, const char* name) {
    std::string source = "constexpr CalibrationPoint " + std::string(name) + "[] = {\n";
    for (std::size_t i = 0; i < curve.size(); ++i) {
        char point[32];
        std::snprintf(point, sizeof point, "{%.4f, %.4f},", curve[i].raw, curve[i].chance);
        const bool lineStart = i % 5 == 0;
        const bool lineEnd = i % 5 == 4 || i + 1 == curve.size();
        source += (lineStart ? "    " : " ") + std::string(point) + (lineEnd ? "\n" : "");
    }
    return source + "};\n\n";
}

} // namespace

int main(int argc, char** argv) {
    const auto options = parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: merovantile-calibrate [--deals A-B] [--threads N] [--check] "
                             "[--save FILE | --load FILE]\n");
        return 2;
    }
    std::vector<Sample> samples;
    if (!options->loadPath.empty()) {
        auto loaded = loadSamples(options->loadPath);
        if (!loaded) {
            std::fprintf(stderr, "merovantile-calibrate: cannot read %s\n",
                         options->loadPath.c_str());
            return 1;
        }
        samples = std::move(*loaded);
    } else {
        for (int wastePiles = 4; wastePiles <= 6; ++wastePiles) {
            auto played = playDeals(options->first, options->last, wastePiles, options->threads);
            samples.insert(samples.end(), played.begin(), played.end());
        }
        if (!options->savePath.empty() && !saveSamples(options->savePath, samples)) {
            std::fprintf(stderr, "merovantile-calibrate: cannot write %s\n",
                         options->savePath.c_str());
            return 1;
        }
    }
    if (options->checkOnly) {
        double worstOfAll = 0;
        for (int wastePiles = 4; wastePiles <= 6; ++wastePiles) {
            std::fprintf(stderr, "%d piles, the built-in curve checked:\n", wastePiles);
            const double worst = check(ChanceCalibrationCurves[wastePiles - 4],
                                       ofPiles(samples, wastePiles), wastePiles);
            std::fprintf(stderr,
                         "%d piles: largest difference in a bin of 30 or more positions %.3f\n",
                         wastePiles, worst);
            worstOfAll = std::max(worstOfAll, worst);
        }
        return worstOfAll <= 0.08 ? 0 : 1;
    }
    std::set<std::uint32_t> deals;
    for (const auto& sample : samples) {
        deals.insert(sample.deal);
    }
    const std::string range =
        deals.empty() ? std::string("none")
                      : std::to_string(*deals.begin()) + "-" + std::to_string(*deals.rbegin());
    std::string source = "// Written by merovantile-calibrate from deals " + range +
                         ":\n// for each difficulty, the fair player's observed share of wins from "
                         "positions of each raw\n// rollout share.\n"
                         "#include \"solver/ChanceCalibration.h\"\n\nnamespace mero::solver {\n\n"
                         "namespace {\n\n";
    const char* names[] = {"Hard", "Intermediate", "Easy"};
    for (int wastePiles = 4; wastePiles <= 6; ++wastePiles) {
        const auto ofDifficulty = ofPiles(samples, wastePiles);
        const auto [fitting, checking] = splitByDeal(ofDifficulty);
        std::fprintf(stderr,
                     "%d piles, fitted on the first two thirds, checked on the last third:\n",
                     wastePiles);
        const Curve fittedOnPart = fit(fitting);
        const double worst = check(fittedOnPart, checking, wastePiles);
        std::fprintf(stderr, "%d piles: largest difference in a bin of 30 or more positions %.3f\n",
                     wastePiles, worst);
        source += curveSource(fit(ofDifficulty), names[wastePiles - 4]);
    }
    source +=
        "} // namespace\n\n"
        "const std::array<CalibrationCurve, 3> ChanceCalibrationCurves = {Hard, Intermediate, "
        "Easy};\n\n} // namespace mero::solver\n";
    std::fputs(source.c_str(), stdout);
    return 0;
}
