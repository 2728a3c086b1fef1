// merovantile-chance-bench [--piles 4|5|6] [--deals A-B] [--at-cap] [--cap STEPS] [--repeat N]
//
// Times the chance estimate's rollouts on every fourth choice of the tightest-fit policy's
// games of the deals, each position once (mostly openings and early games, where the estimate works
// hardest), and prints a fingerprint of every raw share and rollout count: a change that only makes
// the rollouts cheaper must leave it as it was. --at-cap asks for an error no estimate reaches, so
// every one runs to the work cap: the worst case a player can meet. --cap tries another cap than
// the difficulty's. --repeat times the dearest estimates (the top fiftieth, five at least) N
// times in all and keeps the least, so that a moment's crowding on a busy machine does not pass
// for a dear position.
#include "game/DealNumber.h"
#include "solver/BasePolicy.h"
#include "solver/ChanceEstimate.h"
#include "solver/ThreadCpuTime.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace mero;
using namespace mero::solver;

constexpr int EstimateEvery = 4;

struct Options {
    int wastePiles = 4;
    std::uint32_t first = 1;
    std::uint32_t last = 50;
    bool atCap = false;
    std::optional<long> cap;
    int repeat = 1;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--at-cap") {
            options.atCap = true;
            continue;
        }
        if (i + 1 >= argc) {
            return false;
        }
        const std::string value = argv[++i];
        if (option == "--piles" && (value == "4" || value == "5" || value == "6")) {
            options.wastePiles = value[0] - '0';
        } else if (option == "--deals") {
            const auto deals = parseDealRange(value);
            if (!deals) {
                return false;
            }
            options.first = deals->first;
            options.last = deals->last;
        } else if (option == "--cap" && std::atol(value.c_str()) > 0) {
            options.cap = std::atol(value.c_str());
        } else if (option == "--repeat" && std::atoi(value.c_str()) > 0) {
            options.repeat = std::atoi(value.c_str());
        } else {
            return false;
        }
    }
    return true;
}

// FNV-1a over the figures, so two builds can be compared by one number.
struct Fingerprint {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    void add(std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash = (hash ^ ((value >> (8 * byte)) & 0xFF)) * 0x100000001B3ULL;
        }
    }
};

double percentile(const std::vector<double>& sorted, double share) {
    return sorted.empty() ? 0.0
                          : sorted[std::min(sorted.size() - 1,
                                            static_cast<std::size_t>(
                                                share * static_cast<double>(sorted.size())))];
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: merovantile-chance-bench [--piles 4|5|6] [--deals A-B] [--at-cap] "
                     "[--cap STEPS] [--repeat N]\n");
        return 2;
    }
    ChanceSettings settings;
    settings.workCap = options.cap;
    if (options.atCap) {
        settings.targetStandardError = 0;
    }
    std::vector<double> seconds;
    std::vector<SeenPosition> timed;
    std::vector<std::pair<std::uint32_t, int>> where; // deal and choice
    long rollouts = 0;
    int steady = 0;
    Fingerprint fingerprint;
    for (std::uint32_t deal = options.first; deal <= options.last && deal != 0; ++deal) {
        Position position = dealtPosition(stockForDeal(deal), options.wastePiles);
        Choices choices;
        for (int choice = 0; advanceToChoice(position); ++choice) {
            listChoices(position, choices);
            const SeenPosition seen = forgetStockOrder(position);
            // Every deal opens with the same table, and a position met again reads the same:
            // each is timed once.
            if (choice % EstimateEvery == 0 &&
                std::find(timed.begin(), timed.end(), seen) == timed.end()) {
                const double before = threadCpuSeconds();
                const auto raw =
                    rawRolloutShare(seen, calibrationModel(options.wastePiles), settings, {});
                seconds.push_back(threadCpuSeconds() - before);
                timed.push_back(seen);
                where.emplace_back(deal, choice);
                rollouts += raw->samples;
                steady += raw->standardError <= ChanceSettings{}.targetStandardError ? 1 : 0;
                fingerprint.add(std::bit_cast<std::uint64_t>(raw->share));
                fingerprint.add(static_cast<std::uint64_t>(raw->samples));
            }
            apply(position, choices.moves[basePolicyChoice(position, choices)]);
        }
    }
    if (seconds.empty()) {
        std::fprintf(stderr, "merovantile-chance-bench: no positions\n");
        return 1;
    }
    std::vector<std::size_t> dearest(seconds.size());
    std::iota(dearest.begin(), dearest.end(), 0);
    std::sort(dearest.begin(), dearest.end(),
              [&](std::size_t a, std::size_t b) { return seconds[a] > seconds[b]; });
    dearest.resize(std::min(seconds.size(), std::max<std::size_t>(5, seconds.size() / 50)));
    for (int run = 1; run < options.repeat; ++run) {
        for (const std::size_t index : dearest) {
            const double before = threadCpuSeconds();
            rawRolloutShare(timed[index], calibrationModel(options.wastePiles), settings, {});
            seconds[index] = std::min(seconds[index], threadCpuSeconds() - before);
        }
    }
    const std::size_t worst = static_cast<std::size_t>(
        std::max_element(seconds.begin(), seconds.end()) - seconds.begin());
    std::printf("dearest: deal %u, choice %d, %.1f ms\n", where[worst].first, where[worst].second,
                1000 * seconds[worst]);
    double total = 0;
    for (const double s : seconds) {
        total += s;
    }
    std::sort(seconds.begin(), seconds.end());
    const double count = static_cast<double>(seconds.size());
    std::printf("%zu positions, work cap %ld%s: estimate CPU mean %.1f ms, p99 %.1f ms, max %.1f "
                "ms; %.0f rollouts each on average; standard error at most %.3f in %.1f %%\n",
                seconds.size(), settings.workCap.value_or(chanceWorkCap(options.wastePiles)),
                options.atCap ? " (every estimate at the cap)" : "", 1000 * total / count,
                1000 * percentile(seconds, 0.99), 1000 * seconds.back(),
                static_cast<double>(rollouts) / count, ChanceSettings{}.targetStandardError,
                100 * steady / count);
    std::printf("fingerprint of the raw shares and rollout counts: %016llx\n",
                static_cast<unsigned long long>(fingerprint.hash));
    return 0;
}
