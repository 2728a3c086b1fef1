// merovantile-calibrate [--deals A-B] [--piles 4|5|6] [--threads N] [--check]
//                       [--games FILE] [--save FILE | --load FILE]
//
// Plays the deals with the fair player (normal) on each difficulty and, at every fourth
// choice, takes the chance estimate's raw rollout share and the stock's size; when the game
// ends, each position is paired with whether the game was won. The logistic model of the wins
// on the raw share and the stage of the game is that difficulty's calibration. The models are
// fitted on the first two thirds of the deals and checked on the last third, then fitted again
// on all of them; the source file of the models goes to standard output and the check to
// standard error. A difficulty not fitted keeps its built-in model.
//
// With --check nothing is fitted: the models built into the program are checked on the deals,
// which should be others than those they were fitted on, and the exit status says whether
// every bin of 50 or more games lies within 0.04 (Hard) or 0.03 (the others) of the share won.
// --piles keeps to one difficulty.
//
// Playing is the slow part: --games FILE takes the games merovantile-solve --line printed for
// the one difficulty --piles names instead of playing them again; --save writes every
// position's figures to a file, and --load fits or checks from such a file.
#include "CalibrationFit.h"
#include "CalibrationSamples.h"
#include "game/DealNumber.h"
#include "solver/ChanceEstimate.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace mero;
using namespace mero::solver;
using namespace mero::calibrate;

struct Options {
    // Far from any deal the tests play.
    std::uint32_t first = 1000001;
    std::uint32_t last = 1000090;
    int onlyPiles = 0; // 0: every difficulty
    int threads = 1;
    bool checkOnly = false;
    std::string gamesPath;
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
            const auto deals = parseDealRange(value);
            if (!deals) {
                return std::nullopt;
            }
            options.first = deals->first;
            options.last = deals->last;
        } else if (option == "--piles") {
            if (value != "4" && value != "5" && value != "6") {
                return std::nullopt;
            }
            options.onlyPiles = value[0] - '0';
        } else if (option == "--threads") {
            options.threads = std::clamp(std::atoi(value.c_str()), 1, 64);
        } else if (option == "--games") {
            options.gamesPath = value;
        } else if (option == "--save") {
            options.savePath = value;
        } else if (option == "--load") {
            options.loadPath = value;
        } else {
            return std::nullopt;
        }
    }
    if (!options.gamesPath.empty() && options.onlyPiles == 0) {
        return std::nullopt; // a file of games holds one difficulty
    }
    return options;
}

std::vector<Sample> inRange(const std::vector<Sample>& samples, const Options& options) {
    std::vector<Sample> chosen;
    for (const auto& sample : samples) {
        if (sample.deal >= options.first && sample.deal <= options.last &&
            (options.onlyPiles == 0 || sample.wastePiles == options.onlyPiles)) {
            chosen.push_back(sample);
        }
    }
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

// The deals the samples come from, as a range.
std::string dealsOf(const std::vector<Sample>& samples) {
    const auto [lowest, highest] =
        std::minmax_element(samples.begin(), samples.end(),
                            [](const Sample& a, const Sample& b) { return a.deal < b.deal; });
    return std::to_string(lowest->deal) + "-" + std::to_string(highest->deal);
}

} // namespace

int main(int argc, char** argv) {
    const auto options = parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: merovantile-calibrate [--deals A-B] [--piles 4|5|6] [--threads N] "
                     "[--check] [--games FILE] [--save FILE | --load FILE]\n"
                     "       (--games needs --piles)\n");
        return 2;
    }
    std::vector<Sample> samples;
    std::vector<int> difficulties;
    for (int piles = 4; piles <= 6; ++piles) {
        if (options->onlyPiles == 0 || options->onlyPiles == piles) {
            difficulties.push_back(piles);
        }
    }
    if (!options->loadPath.empty()) {
        auto loaded = loadSamples(options->loadPath);
        if (!loaded) {
            std::fprintf(stderr, "merovantile-calibrate: cannot read %s\n",
                         options->loadPath.c_str());
            return 1;
        }
        samples = inRange(*loaded, *options);
        if (std::any_of(samples.begin(), samples.end(),
                        [](const Sample& sample) { return sample.stockSize < 0; })) {
            std::fprintf(stderr,
                         "merovantile-calibrate: %s holds positions saved without the stock's "
                         "size; estimate their games again\n",
                         options->loadPath.c_str());
            return 1;
        }
    } else {
        for (const int piles : difficulties) {
            std::vector<GameMoves> games;
            if (!options->gamesPath.empty()) {
                auto read =
                    solve::readPlayedGames(options->gamesPath, options->first, options->last);
                if (!read) {
                    std::fprintf(stderr, "merovantile-calibrate: cannot read games from %s\n",
                                 options->gamesPath.c_str());
                    return 1;
                }
                games = std::move(*read);
            } else {
                for (std::uint32_t deal = options->first; deal <= options->last && deal != 0;
                     ++deal) {
                    games.push_back({deal, {}, false});
                }
            }
            auto played = samplesOfGames(games, piles, options->threads);
            if (!played) {
                return 1;
            }
            samples.insert(samples.end(), played->begin(), played->end());
        }
        if (!options->savePath.empty() && !saveSamples(options->savePath, samples)) {
            std::fprintf(stderr, "merovantile-calibrate: cannot write %s\n",
                         options->savePath.c_str());
            return 1;
        }
    }
    reportEstimates(samples, difficulties);
    if (options->checkOnly) {
        bool holds = true;
        for (const int piles : difficulties) {
            std::fprintf(stderr, "%d piles, the built-in model checked:\n", piles);
            holds = check(calibrationModel(piles), ofPiles(samples, piles), piles) && holds;
        }
        return holds ? 0 : 1;
    }
    std::array<Model, 3> models = ChanceCalibrationModels;
    std::string fittedOn;
    const char* names[] = {"Hard", "Intermediate", "Easy"};
    for (const int piles : difficulties) {
        const auto ofDifficulty = ofPiles(samples, piles);
        const auto [fitting, checking] = splitByDeal(ofDifficulty);
        std::fprintf(stderr,
                     "%d piles, fitted on the first two thirds, checked on the last third:\n",
                     piles);
        if (const auto model = fit(fitting)) {
            check(*model, checking, piles);
        }
        std::fprintf(stderr, "%d piles, fitted on all the deals:\n", piles);
        if (const auto model = fit(ofDifficulty)) {
            models[piles - 4] = *model;
            fittedOn += std::string(fittedOn.empty() ? "" : ", ") + names[piles - 4] + " deals " +
                        dealsOf(ofDifficulty);
        } else {
            std::fprintf(stderr, "%d piles: the built-in model kept\n", piles);
        }
    }
    std::fputs(modelsSource(models, fittedOn.empty() ? "no games (all kept)" : fittedOn).c_str(),
               stdout);
    return 0;
}
