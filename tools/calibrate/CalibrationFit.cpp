// The model's fit and check count games, not positions, since a game's positions share its
// outcome.
#include "CalibrationFit.h"

#include "solver/ChanceEstimate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

namespace mero::calibrate {
namespace {

constexpr int CheckBins = 10;
constexpr std::size_t GamesForACheckedBin = 50;
// A fit needs this many games lost, and as many won, to say anything.
constexpr long GamesOfEachOutcome = 20;
constexpr int StockSizesAStage = 4;
constexpr int Bends = static_cast<int>(solver::RawLogitBends.size());
// The constant, x, a bend's each, s and s·x.
constexpr int Terms = 4 + Bends;
constexpr int TenthRefits = 20;

int binOf(double chance) {
    return std::min(CheckBins - 1, static_cast<int>(chance * CheckBins));
}

// The model's terms at a sample, in the order of its coefficients.
std::array<double, Terms> termsOf(const Sample& sample) {
    const auto [x, s] = solver::calibrationTerms(sample.raw, sample.stockSize);
    std::array<double, Terms> terms{1, x};
    for (int k = 0; k < Bends; ++k) {
        terms[2 + k] = std::max(0.0, x - solver::RawLogitBends[k]);
    }
    terms[2 + Bends] = s;
    terms[3 + Bends] = s * x;
    return terms;
}

std::array<double, Terms> coefficientsOf(const Model& model) {
    std::array<double, Terms> c{model.constant, model.rawLogit};
    std::copy(model.bends.begin(), model.bends.end(), c.begin() + 2);
    c[2 + Bends] = model.stockLeft;
    c[3 + Bends] = model.stockLeftByRawLogit;
    return c;
}

Model modelOf(const std::array<double, Terms>& c) {
    Model model{c[0], c[1], {}, c[2 + Bends], c[3 + Bends]};
    std::copy(c.begin() + 2, c.begin() + 2 + Bends, model.bends.begin());
    return model;
}

std::string modelText(const Model& model) {
    std::string text = "{";
    for (const double c : coefficientsOf(model)) {
        char number[24];
        std::snprintf(number, sizeof number, "%.4f", c);
        text += (text.size() > 1 ? ", " : "") + std::string(number);
    }
    return text + "}";
}

using Matrix = std::array<std::array<double, Terms>, Terms>;

// Solves the symmetric system by elimination with pivoting; nothing when it has no one answer.
std::optional<std::array<double, Terms>> solve(Matrix a, std::array<double, Terms> b) {
    for (int col = 0; col < Terms; ++col) {
        int pivot = col;
        for (int row = col + 1; row < Terms; ++row) {
            if (std::abs(a[row][col]) > std::abs(a[pivot][col])) {
                pivot = row;
            }
        }
        if (std::abs(a[pivot][col]) < 1e-12) {
            return std::nullopt;
        }
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (int row = col + 1; row < Terms; ++row) {
            const double factor = a[row][col] / a[col][col];
            for (int k = col; k < Terms; ++k) {
                a[row][k] -= factor * a[col][k];
            }
            b[row] -= factor * b[col];
        }
    }
    std::array<double, Terms> x{};
    for (int row = Terms; row-- > 0;) {
        double sum = b[row];
        for (int k = row + 1; k < Terms; ++k) {
            sum -= a[row][k] * x[k];
        }
        x[row] = sum / a[row][row];
    }
    return x;
}

bool enoughOfEachOutcome(const std::vector<Sample>& samples) {
    std::map<std::uint32_t, bool> games;
    for (const auto& sample : samples) {
        games[sample.deal] = sample.won;
    }
    const auto lost =
        std::count_if(games.begin(), games.end(), [](const auto& game) { return !game.second; });
    const auto won = static_cast<long>(games.size()) - lost;
    if (lost < GamesOfEachOutcome || won < GamesOfEachOutcome) {
        std::fprintf(stderr, "  no fit: %ld games lost and %ld won say too little\n",
                     static_cast<long>(lost), won);
        return false;
    }
    return true;
}

} // namespace

namespace {

// Each position weighs one over the number of its game's positions in the same group.
template <typename GroupOf>
std::vector<double> weightsByGameAnd(const std::vector<Sample>& samples, GroupOf groupOf) {
    std::map<std::pair<std::uint32_t, int>, int> positions;
    std::vector<std::pair<std::uint32_t, int>> keys;
    keys.reserve(samples.size());
    for (const auto& sample : samples) {
        keys.emplace_back(sample.deal, groupOf(sample));
        ++positions[keys.back()];
    }
    std::vector<double> weights;
    weights.reserve(samples.size());
    for (const auto& key : keys) {
        weights.push_back(1.0 / positions[key]);
    }
    return weights;
}

} // namespace

std::vector<double> weightsByStage(const std::vector<Sample>& samples) {
    return weightsByGameAnd(
        samples, [](const Sample& sample) { return sample.stockSize / StockSizesAStage; });
}

std::vector<double> weightsByTenth(const Model& model, const std::vector<Sample>& samples) {
    return weightsByGameAnd(samples, [&](const Sample& sample) {
        return binOf(solver::calibratedChance(model, sample.raw, sample.stockSize));
    });
}

namespace {

double logitOf(const std::array<double, Terms>& c, const std::array<double, Terms>& terms) {
    double logit = 0;
    for (int k = 0; k < Terms; ++k) {
        logit += c[k] * terms[k];
    }
    return logit;
}

double logLikelihood(const std::vector<Sample>& samples,
                     const std::vector<std::array<double, Terms>>& terms,
                     const std::vector<double>& weights, const std::array<double, Terms>& c) {
    double sum = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // log p = −log(1 + e^−z) and log(1 − p) = −log(1 + e^z), kept finite far out.
        const double z = (samples[i].won ? 1 : -1) * logitOf(c, terms[i]);
        sum -= weights[i] * (z > 0 ? std::log1p(std::exp(-z)) : -z + std::log1p(std::exp(z)));
    }
    return sum;
}

// Newton's method on the weighted log likelihood of the games' outcomes, from `start`; a step
// that would lower the likelihood is halved until it does not, so the search cannot run off.
std::optional<Model> mostLikely(const std::vector<Sample>& samples,
                                const std::vector<std::array<double, Terms>>& terms,
                                const std::vector<double>& weights, const Model& start) {
    std::array<double, Terms> c = coefficientsOf(start);
    double likelihood = logLikelihood(samples, terms, weights, c);
    for (int iteration = 0; iteration < 100; ++iteration) {
        Matrix hessian{};
        std::array<double, Terms> gradient{};
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double p = 1 / (1 + std::exp(-logitOf(c, terms[i])));
            const double residual = (samples[i].won ? 1.0 : 0.0) - p;
            for (int r = 0; r < Terms; ++r) {
                gradient[r] += weights[i] * residual * terms[i][r];
                for (int k = 0; k < Terms; ++k) {
                    hessian[r][k] += weights[i] * p * (1 - p) * terms[i][r] * terms[i][k];
                }
            }
        }
        // A whisper of a pull towards nothing, so that a term the samples cannot tell from the
        // others still has one value.
        for (int r = 0; r < Terms; ++r) {
            hessian[r][r] += 1e-6;
        }
        auto step = solve(hessian, gradient);
        if (!step) {
            return std::nullopt;
        }
        std::array<double, Terms> next{};
        double nextLikelihood = -INFINITY;
        for (int halving = 0; halving < 40; ++halving) {
            for (int k = 0; k < Terms; ++k) {
                next[k] = c[k] + (*step)[k];
            }
            nextLikelihood = logLikelihood(samples, terms, weights, next);
            if (nextLikelihood >= likelihood) {
                break;
            }
            for (double& part : *step) {
                part /= 2;
            }
        }
        double largest = 0;
        for (int k = 0; k < Terms; ++k) {
            largest = std::max(largest, std::abs(next[k] - c[k]));
        }
        if (nextLikelihood < likelihood) {
            break; // no step up is left: as likely as it gets
        }
        c = next;
        likelihood = nextLikelihood;
        if (largest < 1e-10) {
            break;
        }
    }
    return modelOf(c);
}

} // namespace

std::optional<Model> fit(const std::vector<Sample>& samples) {
    if (!enoughOfEachOutcome(samples)) {
        return std::nullopt;
    }
    std::vector<std::array<double, Terms>> terms;
    terms.reserve(samples.size());
    for (const auto& sample : samples) {
        terms.push_back(termsOf(sample));
    }
    // From no dependence at all: an even chance everywhere.
    auto model = mostLikely(samples, terms, weightsByStage(samples), Model{0, 0, {}, 0, 0});
    // The check weighs each game once in each tenth of the chance said, which the fit can only
    // know from a model: refitted with the weights of the model before, and halfway there each
    // time, since a game's positions moving between tenths can make plain refits swing.
    for (int refit = 0; model && refit < TenthRefits; ++refit) {
        const auto next = mostLikely(samples, terms, weightsByTenth(*model, samples), *model);
        if (!next) {
            model.reset();
            break;
        }
        std::array<double, Terms> c = coefficientsOf(*model);
        const std::array<double, Terms> d = coefficientsOf(*next);
        for (int k = 0; k < Terms; ++k) {
            c[k] = (c[k] + d[k]) / 2;
        }
        model = modelOf(c);
    }
    if (!model) {
        std::fprintf(stderr, "  no fit: the samples cannot tell the model's terms apart\n");
        return std::nullopt;
    }
    std::fprintf(stderr, "  fitted (constant, x, bends, s, s·x): %s\n", modelText(*model).c_str());
    return model;
}

bool check(const Model& model, const std::vector<Sample>& samples, int wastePiles) {
    const double allowed = wastePiles == 4 ? 0.04 : 0.03;
    std::array<double, CheckBins> said{};
    std::array<double, CheckBins> wins{};
    std::array<double, CheckBins> weight{};
    std::array<int, CheckBins> count{};
    std::array<std::set<std::uint32_t>, CheckBins> games;
    const std::vector<double> weights = weightsByTenth(model, samples);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double chance = solver::calibratedChance(model, samples[i].raw, samples[i].stockSize);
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
        // deals alone would make it wander by, however true the model.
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

std::string modelsSource(const std::array<Model, 3>& models, const std::string& fittedOn) {
    std::string source =
        "// Written by merovantile-calibrate: for each difficulty, the model of the fair player's\n"
        "// wins fitted on " +
        fittedOn +
        ".\n#include \"solver/ChanceCalibration.h\"\n\nnamespace mero::solver {\n\n"
        "const std::array<CalibrationModel, 3> ChanceCalibrationModels = {{\n";
    const char* names[] = {"Hard", "Intermediate", "Easy"};
    std::array<std::string, 3> entries;
    std::size_t widest = 0;
    for (std::size_t i = 0; i < models.size(); ++i) {
        static_assert(Bends == 4, "the source writes four bends");
        const Model& m = models[i];
        char entry[200];
        std::snprintf(entry, sizeof entry,
                      "    {%.4f, %.4f, {%.4f, %.4f, %.4f, %.4f}, %.4f, %.4f},", m.constant,
                      m.rawLogit, m.bends[0], m.bends[1], m.bends[2], m.bends[3], m.stockLeft,
                      m.stockLeftByRawLogit);
        entries[i] = entry;
        widest = std::max(widest, entries[i].size());
    }
    // The comments lined up as the project's formatting lines them up.
    for (std::size_t i = 0; i < models.size(); ++i) {
        source +=
            entries[i] + std::string(widest - entries[i].size() + 1, ' ') + "// " + names[i] + "\n";
    }
    return source + "}};\n\n} // namespace mero::solver\n";
}

} // namespace mero::calibrate
