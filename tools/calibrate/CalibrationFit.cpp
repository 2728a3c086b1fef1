// Smooth rising curves chosen on games left out; the fit and the check count games, not
// positions, since a game's positions share its outcome.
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

// Points of the curve between its ends, and how close two may lie: at quantiles of the raw
// share, and at low shares, where few positions lie but the curve rises fastest.
constexpr int InnerPoints = 24;
constexpr double LowPoints[] = {0.01, 0.02, 0.035, 0.05, 0.075, 0.1, 0.125, 0.15, 0.2};
constexpr double SmallestGap = 0.002;
// The strengths of the penalty on bends tried, and the folds of games that choose one.
constexpr double Bends[] = {1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2};
constexpr std::uint32_t Folds = 5;
constexpr int CheckBins = 10;
constexpr std::size_t GamesForACheckedBin = 50;
// A rescaling needs this many games lost, and as many won, to say anything.
constexpr long GamesOfEachOutcome = 20;

int binOf(double chance) {
    return std::min(CheckBins - 1, static_cast<int>(chance * CheckBins));
}

} // namespace

std::vector<double> weightsByGame(solver::CalibrationCurve curve,
                                  const std::vector<Sample>& samples) {
    std::map<std::pair<std::uint32_t, int>, int> positions;
    std::vector<std::pair<std::uint32_t, int>> keys;
    keys.reserve(samples.size());
    for (const auto& sample : samples) {
        keys.emplace_back(sample.deal, binOf(solver::calibratedChance(curve, sample.raw)));
        ++positions[keys.back()];
    }
    std::vector<double> weights;
    weights.reserve(samples.size());
    for (const auto& key : keys) {
        weights.push_back(1.0 / positions[key]);
    }
    return weights;
}

namespace {

// The raw shares the curve has points at: nothing and everything, and quantiles between.
std::vector<double> knotsOf(const std::vector<Sample>& samples) {
    std::vector<double> between;
    for (const auto& sample : samples) {
        if (sample.raw > 0 && sample.raw < 1) {
            between.push_back(sample.raw);
        }
    }
    std::sort(between.begin(), between.end());
    std::vector<double> wanted(std::begin(LowPoints), std::end(LowPoints));
    for (int k = 1; k <= InnerPoints && !between.empty(); ++k) {
        wanted.push_back(between[between.size() * k / (InnerPoints + 1)]);
    }
    std::sort(wanted.begin(), wanted.end());
    std::vector<double> knots{0};
    for (const double knot : wanted) {
        if (knot - knots.back() >= SmallestGap && 1 - knot >= SmallestGap) {
            knots.push_back(knot);
        }
    }
    knots.push_back(1);
    return knots;
}

// Where a raw share lies between two points: the lower one and the share of the way on.
std::pair<std::size_t, double> placeOf(const std::vector<double>& knots, double raw) {
    const auto above = std::upper_bound(knots.begin() + 1, knots.end() - 1, raw);
    const auto low = static_cast<std::size_t>(above - knots.begin()) - 1;
    const double along = std::clamp((raw - knots[low]) / (knots[low + 1] - knots[low]), 0.0, 1.0);
    return {low, along};
}

// Solves the symmetric system in place by elimination with pivoting.
std::vector<double> solve(std::vector<std::vector<double>> a, std::vector<double> b) {
    const std::size_t n = b.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t row = col + 1; row < n; ++row) {
            if (std::abs(a[row][col]) > std::abs(a[pivot][col])) {
                pivot = row;
            }
        }
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (std::size_t row = col + 1; row < n; ++row) {
            const double factor = a[row][col] / a[col][col];
            for (std::size_t k = col; k < n; ++k) {
                a[row][k] -= factor * a[col][k];
            }
            b[row] -= factor * b[col];
        }
    }
    std::vector<double> x(n);
    for (std::size_t row = n; row-- > 0;) {
        double sum = b[row];
        for (std::size_t k = row + 1; k < n; ++k) {
            sum -= a[row][k] * x[k];
        }
        x[row] = sum / a[row][row];
    }
    return x;
}

// The chances at `knots` of least weighted squared error, with `bend` times the total weight
// on the squared second differences between points off the ends (the ends are masses of their
// own, and the curve may leap to them), made to rise by pooling.
std::vector<double> chancesAt(const std::vector<double>& knots, const std::vector<Sample>& samples,
                              const std::vector<double>& weights, const std::vector<bool>& use,
                              double bend) {
    const std::size_t n = knots.size();
    std::vector<std::vector<double>> a(n, std::vector<double>(n, 0));
    std::vector<double> b(n, 0);
    std::vector<double> mass(n, 0);
    double total = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (!use[i]) {
            continue;
        }
        const auto [low, along] = placeOf(knots, samples[i].raw);
        const double w = weights[i];
        const double y = samples[i].won ? 1 : 0;
        const double h[2] = {1 - along, along};
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 2; ++c) {
                a[low + r][low + c] += w * h[r] * h[c];
            }
            b[low + r] += w * h[r] * y;
            mass[low + r] += w * h[r];
        }
        total += w;
    }
    // The change of slope at each point, over the stretch it stands for: the curve's bending
    // measured alike however closely the points lie.
    for (std::size_t centre = 2; centre + 2 < n; ++centre) {
        const double before = knots[centre] - knots[centre - 1];
        const double after = knots[centre + 1] - knots[centre];
        const std::array<double, 3> slopeChange{1 / before, -1 / before - 1 / after, 1 / after};
        const double stretch = 2 / (before + after);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                a[centre - 1 + r][centre - 1 + c] +=
                    bend * total * stretch * slopeChange[r] * slopeChange[c];
            }
        }
    }
    // A whisper of a pull towards the neighbours, so that a point without positions still
    // has a chance.
    for (std::size_t j = 0; j + 1 < n; ++j) {
        const double pull = 1e-7 * (total + 1);
        a[j][j] += pull;
        a[j + 1][j + 1] += pull;
        a[j][j + 1] -= pull;
        a[j + 1][j] -= pull;
    }
    std::vector<double> chances = solve(a, b);
    // Pooling adjacent violators, weighed by the positions each point carries.
    struct Block {
        double sum = 0;
        double weight = 0;
        std::size_t points = 0;
    };
    std::vector<Block> blocks;
    for (std::size_t j = 0; j < n; ++j) {
        const double w = mass[j] + 1e-9;
        blocks.push_back({chances[j] * w, w, 1});
        while (blocks.size() >= 2 &&
               blocks[blocks.size() - 2].sum / blocks[blocks.size() - 2].weight >=
                   blocks.back().sum / blocks.back().weight) {
            const Block last = blocks.back();
            blocks.pop_back();
            blocks.back().sum += last.sum;
            blocks.back().weight += last.weight;
            blocks.back().points += last.points;
        }
    }
    chances.clear();
    for (const auto& block : blocks) {
        chances.insert(chances.end(), block.points, std::clamp(block.sum / block.weight, 0.0, 1.0));
    }
    return chances;
}

double squaredError(const std::vector<double>& knots, const std::vector<double>& chances,
                    const std::vector<Sample>& samples, const std::vector<double>& weights,
                    const std::vector<bool>& use) {
    double sum = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (use[i]) {
            const auto [low, along] = placeOf(knots, samples[i].raw);
            const double said = chances[low] + (chances[low + 1] - chances[low]) * along;
            const double miss = (samples[i].won ? 1 : 0) - said;
            sum += weights[i] * miss * miss;
        }
    }
    return sum;
}

Curve smoothFit(const std::vector<Sample>& samples, const std::vector<double>& weights) {
    const std::vector<double> knots = knotsOf(samples);
    double bestBend = Bends[0];
    double bestError = INFINITY;
    for (const double bend : Bends) {
        double error = 0;
        for (std::uint32_t fold = 0; fold < Folds; ++fold) {
            std::vector<bool> fitting(samples.size());
            std::vector<bool> foretold(samples.size());
            for (std::size_t i = 0; i < samples.size(); ++i) {
                foretold[i] = samples[i].deal % Folds == fold;
                fitting[i] = !foretold[i];
            }
            error += squaredError(knots, chancesAt(knots, samples, weights, fitting, bend), samples,
                                  weights, foretold);
        }
        std::fprintf(stderr, "  bend %g: squared error on games left out %.3f\n", bend, error);
        if (error < bestError) {
            bestError = error;
            bestBend = bend;
        }
    }
    const std::vector<double> chances =
        chancesAt(knots, samples, weights, std::vector<bool>(samples.size(), true), bestBend);
    Curve curve;
    for (std::size_t j = 0; j < knots.size(); ++j) {
        curve.push_back({knots[j], chances[j]});
    }
    return curve;
}

} // namespace

Curve fit(const std::vector<Sample>& samples, solver::CalibrationCurve start) {
    const Curve first = smoothFit(samples, weightsByGame(start, samples));
    return smoothFit(samples, weightsByGame(first, samples));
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
    std::array<double, CheckBins> weight{};
    std::array<int, CheckBins> count{};
    std::array<std::set<std::uint32_t>, CheckBins> games;
    const std::vector<double> weights = weightsByGame(curve, samples);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double chance = solver::calibratedChance(curve, samples[i].raw);
        const int bin = binOf(chance);
        said[bin] += weights[i] * chance;
        wins[bin] += samples[i].won ? weights[i] : 0;
        weight[bin] += weights[i];
        ++count[bin];
        games[bin].insert(samples[i].deal);
    }
    bool holds = true;
    for (int bin = 0; bin < CheckBins; ++bin) {
        if (count[bin] == 0) {
            continue;
        }
        const double difference = std::abs(said[bin] - wins[bin]) / weight[bin];
        const bool checked = games[bin].size() >= GamesForACheckedBin;
        const bool within = difference <= allowed;
        holds = holds && (!checked || within);
        // Each game weighs one in the bin, so the share won has a binomial's spread: what the
        // deals alone would make it wander by, however true the curve.
        const double won = wins[bin] / weight[bin];
        std::fprintf(stderr,
                     "  %d piles, chance %3d-%3d %%: %5d positions from %4zu games, said %.3f, "
                     "won %.3f (standard error %.3f), off by %.3f%s\n",
                     wastePiles, bin * 10, bin * 10 + 10, count[bin], games[bin].size(),
                     said[bin] / weight[bin], won, std::sqrt(won * (1 - won) / weight[bin]),
                     difference,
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
