// Rising curves by pooling adjacent violators; the check counts games, not positions, since a
// game's positions share its outcome.
#include "CalibrationFit.h"

#include "solver/ChanceEstimate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace mero::calibrate {
namespace {

constexpr double PositionsPerGroup = 100;
constexpr int CheckBins = 10;
constexpr std::size_t GamesForACheckedBin = 50;
// A rescaling needs this many games lost, and as many won, to say anything.
constexpr long GamesOfEachOutcome = 20;

int binOf(double chance) {
    return std::min(CheckBins - 1, static_cast<int>(chance * CheckBins));
}

} // namespace

Curve fit(const std::vector<Sample>& samples) {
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
    std::vector<Sample> sorted = samples;
    std::sort(sorted.begin(), sorted.end(),
              [](const Sample& a, const Sample& b) { return a.raw < b.raw; });
    std::vector<Group> groups;
    Group forming;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        forming.add({sorted[i].raw, sorted[i].won ? 1.0 : 0.0, 1});
        const bool lastOfItsShare = i + 1 == sorted.size() || sorted[i + 1].raw != sorted[i].raw;
        if (lastOfItsShare && (sorted[i].raw == 0 || forming.count >= PositionsPerGroup)) {
            groups.push_back(forming);
            forming = {};
        }
    }
    if (forming.count > 0) {
        if (!groups.empty() && groups.back().rawSum > 0) {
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

namespace {

double logit(double p) {
    p = std::clamp(p, 1e-4, 1 - 1e-4);
    return std::log(p / (1 - p));
}

double logistic(double x) {
    return 1 / (1 + std::exp(-x));
}

} // namespace

Curve rescale(solver::CalibrationCurve builtIn, const std::vector<Sample>& samples) {
    std::map<std::uint32_t, bool> games;
    for (const auto& sample : samples) {
        games[sample.deal] = sample.won;
    }
    const auto lost =
        std::count_if(games.begin(), games.end(), [](const auto& game) { return !game.second; });
    const auto won = static_cast<long>(games.size()) - lost;
    if (lost < GamesOfEachOutcome || won < GamesOfEachOutcome) {
        std::fprintf(stderr, "  kept as it is: %ld games lost and %ld won say too little\n",
                     static_cast<long>(lost), won);
        return Curve(builtIn.begin(), builtIn.end());
    }
    double a = 0;
    double b = 1;
    // Newton's method on the log likelihood of the games' outcomes.
    for (int iteration = 0; iteration < 50; ++iteration) {
        double ga = 0;
        double gb = 0;
        double haa = 0;
        double hab = 0;
        double hbb = 0;
        for (const auto& sample : samples) {
            const double x = logit(solver::calibratedChance(builtIn, sample.raw));
            const double p = logistic(a + b * x);
            const double residual = (sample.won ? 1.0 : 0.0) - p;
            const double weight = p * (1 - p);
            ga += residual;
            gb += residual * x;
            haa += weight;
            hab += weight * x;
            hbb += weight * x * x;
        }
        const double determinant = haa * hbb - hab * hab;
        if (determinant <= 1e-12) {
            break;
        }
        const double da = (hbb * ga - hab * gb) / determinant;
        const double db = (haa * gb - hab * ga) / determinant;
        a += da;
        b += db;
        if (std::abs(da) + std::abs(db) < 1e-9) {
            break;
        }
    }
    std::fprintf(stderr, "  rescaled: logit(new) = %.4f + %.4f logit(old)\n", a, b);
    Curve curve;
    for (const auto& point : builtIn) {
        curve.push_back({point.raw, logistic(a + std::max(b, 0.0) * logit(point.chance))});
    }
    return curve;
}

bool check(solver::CalibrationCurve curve, const std::vector<Sample>& samples, int wastePiles) {
    const double allowed = wastePiles == 4 ? 0.04 : 0.03;
    std::array<double, CheckBins> said{};
    std::array<double, CheckBins> wins{};
    std::array<int, CheckBins> count{};
    std::array<std::set<std::uint32_t>, CheckBins> games;
    for (const auto& sample : samples) {
        const double chance = solver::calibratedChance(curve, sample.raw);
        const int bin = binOf(chance);
        said[bin] += chance;
        wins[bin] += sample.won ? 1 : 0;
        ++count[bin];
        games[bin].insert(sample.deal);
    }
    bool holds = true;
    for (int bin = 0; bin < CheckBins; ++bin) {
        if (count[bin] == 0) {
            continue;
        }
        const double difference = std::abs(said[bin] - wins[bin]) / count[bin];
        const bool checked = games[bin].size() >= GamesForACheckedBin;
        const bool within = difference <= allowed;
        holds = holds && (!checked || within);
        std::fprintf(stderr,
                     "  %d piles, chance %3d-%3d %%: %5d positions from %4zu games, said %.3f, "
                     "won %.3f, off by %.3f%s\n",
                     wastePiles, bin * 10, bin * 10 + 10, count[bin], games[bin].size(),
                     said[bin] / count[bin], wins[bin] / count[bin], difference,
                     !checked ? " (under 50 games)"
                     : within ? ""
                              : " TOO FAR");
    }
    std::fprintf(stderr, "%d piles: every bin of 50 or more games within %.2f: %s\n", wastePiles,
                 allowed, holds ? "yes" : "no");
    return holds;
}

Curve curveOfBuiltIn(int wastePiles) {
    const solver::CalibrationCurve builtIn = solver::calibrationCurve(wastePiles);
    return Curve(builtIn.begin(), builtIn.end());
}

std::string curvesSourceStart(const std::vector<Sample>& samples) {
    std::set<std::uint32_t> deals;
    for (const auto& sample : samples) {
        deals.insert(sample.deal);
    }
    const std::string range =
        deals.empty() ? std::string("none")
                      : std::to_string(*deals.begin()) + "-" + std::to_string(*deals.rbegin());
    return "// Written by merovantile-calibrate from deals " + range +
           ":\n// for each difficulty, the fair player's observed share of wins from positions of "
           "each raw\n// rollout share.\n"
           "#include \"solver/ChanceCalibration.h\"\n\nnamespace mero::solver {\n\n"
           "namespace {\n\n";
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

std::string curvesSourceEnd() {
    return "} // namespace\n\n"
           "const std::array<CalibrationCurve, 3> ChanceCalibrationCurves = {Hard, Intermediate, "
           "Easy};\n\n} // namespace mero::solver\n";
}

} // namespace mero::calibrate
