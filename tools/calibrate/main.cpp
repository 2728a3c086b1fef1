// merovantile-calibrate [--deals A-B] [--threads N] [--check] [--save FILE | --load FILE]
//
// Plays the deals with the fair player (normal) on each difficulty and, at every fourth
// choice, takes the chance estimate's raw rollout share; when the game ends, each share is
// paired with whether the game was won. The share of wins among the positions of each tenth
// of raw share, made to rise with the raw share, is that difficulty's calibration table. The
// tables are fitted on the first two thirds of the deals and checked on the last third, then
// fitted again on all of them; the source file of the tables goes to standard output and the
// check to standard error. The default deals lie far from any the tests play.
//
// With --check nothing is fitted: the tables built into the program are checked on all the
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

int binOf(double raw) {
    return std::min(CalibrationBins - 1, static_cast<int>(raw * CalibrationBins));
}

// Observed win shares per bin, pooled where a higher bin won less often than a lower one;
// bins without positions take their neighbours' figure.
CalibrationTable fit(const std::vector<Sample>& samples) {
    std::array<double, CalibrationBins> wins{};
    std::array<double, CalibrationBins> count{};
    for (const auto& sample : samples) {
        wins[binOf(sample.raw)] += sample.won ? 1 : 0;
        count[binOf(sample.raw)] += 1;
    }
    struct Block {
        double wins, count;
        int first, last;
    };
    std::vector<Block> blocks;
    for (int bin = 0; bin < CalibrationBins; ++bin) {
        if (count[bin] == 0) {
            continue;
        }
        blocks.push_back({wins[bin], count[bin], bin, bin});
        while (blocks.size() >= 2 &&
               blocks[blocks.size() - 2].wins / blocks[blocks.size() - 2].count >=
                   blocks.back().wins / blocks.back().count) {
            Block merged = blocks[blocks.size() - 2];
            merged.wins += blocks.back().wins;
            merged.count += blocks.back().count;
            merged.last = blocks.back().last;
            blocks.pop_back();
            blocks.back() = merged;
        }
    }
    CalibrationTable table{};
    table.fill(-1);
    for (const auto& block : blocks) {
        for (int bin = block.first; bin <= block.last; ++bin) {
            table[bin] = block.wins / block.count;
        }
    }
    double carried = blocks.empty() ? 0 : blocks.front().wins / blocks.front().count;
    for (auto& value : table) {
        value = value < 0 ? carried : value;
        carried = value;
    }
    return table;
}

// For each bin: positions, the games they come from, mean calibrated chance, share won;
// returns the largest difference in a bin of 30 or more positions. The positions of one game
// share its outcome, so a bin's figure is only as steady as its count of games.
double check(const CalibrationTable& table, const std::vector<Sample>& samples, int wastePiles) {
    std::array<double, CalibrationBins> predicted{};
    std::array<double, CalibrationBins> wins{};
    std::array<int, CalibrationBins> count{};
    std::array<std::set<std::uint32_t>, CalibrationBins> games;
    for (const auto& sample : samples) {
        const int bin = binOf(calibratedChance(table, sample.raw));
        predicted[bin] += calibratedChance(table, sample.raw);
        wins[bin] += sample.won ? 1 : 0;
        ++count[bin];
        games[bin].insert(sample.deal);
    }
    double worst = 0;
    for (int bin = 0; bin < CalibrationBins; ++bin) {
        if (count[bin] == 0) {
            continue;
        }
        const double difference = std::abs(predicted[bin] / count[bin] - wins[bin] / count[bin]);
        std::fprintf(stderr,
                     "  %d piles, chance %3d-%3d %%: %5d positions from %4zu games, said %.3f, "
                     "won %.3f, off by %.3f\n",
                     wastePiles, bin * 10, bin * 10 + 10, count[bin], games[bin].size(),
                     predicted[bin] / count[bin], wins[bin] / count[bin], difference);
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

std::string tableLine(const CalibrationTable& table, int wastePiles) {
    std::string line = "    {";
    for (int bin = 0; bin < CalibrationBins; ++bin) {
        char number[16];
        std::snprintf(number, sizeof number, "%.3f", table[bin]);
        line += (bin == 0 ? "" : ", ") + std::string(number);
    }
    return line + (wastePiles == 4   ? "}, // Hard\n"
                   : wastePiles == 5 ? "}, // Intermediate\n"
                                     : "}, // Easy\n");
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
            std::fprintf(stderr, "%d piles, the built-in table checked:\n", wastePiles);
            const double worst = check(ChanceCalibrationTables[wastePiles - 4],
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
                         ": the fair player's observed share of\n"
                         "// wins from positions in each tenth of raw rollout share.\n"
                         "#include \"solver/ChanceCalibration.h\"\n\nnamespace mero::solver {\n\n"
                         "const std::array<CalibrationTable, 3> ChanceCalibrationTables = {{\n";
    for (int wastePiles = 4; wastePiles <= 6; ++wastePiles) {
        const auto ofDifficulty = ofPiles(samples, wastePiles);
        const auto [fitting, checking] = splitByDeal(ofDifficulty);
        std::fprintf(stderr,
                     "%d piles, fitted on the first two thirds, checked on the last third:\n",
                     wastePiles);
        const double worst = check(fit(fitting), checking, wastePiles);
        std::fprintf(stderr, "%d piles: largest difference in a bin of 30 or more positions %.3f\n",
                     wastePiles, worst);
        source += tableLine(fit(ofDifficulty), wastePiles);
    }
    source += "}};\n\n} // namespace mero::solver\n";
    std::fputs(source.c_str(), stdout);
    return 0;
}
