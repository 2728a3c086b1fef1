// Rollouts over sampled stocks, each a level-one nested rollout that sees its sample's order,
// added until the calibrated chance is steady enough.
#include "solver/ChanceEstimate.h"

#include "solver/BasePolicy.h"
#include "solver/ChanceCalibration.h"
#include "solver/NestedRollout.h"
#include "solver/ProvenLost.h"
#include "solver/Rules.h"
#include "solver/Sampling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mero::solver {
namespace {

// Mixed with the position: the seed of every estimate, so the orders sampled follow from what
// the table shows and nothing else.
constexpr std::uint64_t ChanceSeed = 0xC4A7CE5ULL;

// How near nothing or everything a raw share is taken: about what a few hundred rollouts
// tell apart from it.
constexpr double RawShareLimit = 0.003;

// The chance's standard error: the raw share's, from wins among samples (a win and a loss
// added, so that a share of nothing or everything still has a spread), times the model's
// slope across that error.
double chanceStandardError(const CalibrationModel& model, int stockSize, int wins, int samples) {
    const double p = static_cast<double>(wins) / samples;
    const double smoothed = (wins + 1.0) / (samples + 2.0);
    const double rawError = std::sqrt(smoothed * (1 - smoothed) / samples);
    const double low = std::max(0.0, p - rawError);
    const double high = std::min(1.0, p + rawError);
    if (high <= low) {
        return 0;
    }
    const double slope =
        (calibratedChance(model, high, stockSize) - calibratedChance(model, low, stockSize)) /
        (high - low);
    return slope * rawError;
}

} // namespace

long chanceWorkCap(int wastePiles) {
    constexpr std::array<long, 3> caps{200000, 140000, 120000};
    return caps[std::clamp(wastePiles, 4, 6) - 4];
}

std::optional<RawShare> rawRolloutShare(const SeenPosition& position, const CalibrationModel& model,
                                        const ChanceSettings& settings, std::stop_token stop) {
    const long workCap = settings.workCap.value_or(chanceWorkCap(position.wastePiles));
    SolverRandom random(positionSeed(position, ChanceSeed));
    // Only counts steps: the work cap is looked at between rollouts, so none is cut short.
    SearchClock clock = SearchClock::counting(INT64_MAX, stop);
    RawShare result;
    int wins = 0;
    for (int goal = settings.firstSamples;; goal += settings.batch) {
        while (result.samples < goal) {
            if (stop.stop_requested()) {
                return std::nullopt;
            }
            const RolloutLine line = nestedRollout(withSampledStock(position, random), 1, clock);
            wins += line.score >= WinBonus + FoundationCards * Foundations ? 1 : 0;
            ++result.samples;
        }
        result.standardError =
            chanceStandardError(model, position.stockSize(), wins, result.samples);
        if (result.standardError <= settings.targetStandardError || clock.steps() >= workCap) {
            break;
        }
    }
    result.share = static_cast<double>(wins) / result.samples;
    return result;
}

const CalibrationModel& calibrationModel(int wastePiles) {
    return ChanceCalibrationModels[std::clamp(wastePiles, 4, 6) - 4];
}

CalibrationTerms calibrationTerms(double raw, int stockSize) {
    const double share = std::clamp(raw, RawShareLimit, 1 - RawShareLimit);
    return {std::log(share / (1 - share)),
            std::clamp(static_cast<double>(stockSize) / StockCards, 0.0, 1.0)};
}

namespace {

double modelLogit(const CalibrationModel& model, double x, double s) {
    double logit =
        model.constant + (model.rawLogit + model.stockLeftByRawLogit * s) * x + model.stockLeft * s;
    for (std::size_t k = 0; k < RawLogitBends.size(); ++k) {
        logit += model.bends[k] * std::max(0.0, x - RawLogitBends[k]);
    }
    return logit;
}

} // namespace

double calibratedChance(const CalibrationModel& model, double raw, int stockSize) {
    const auto [x, s] = calibrationTerms(raw, stockSize);
    // The line is straight between its bends, so the highest it reached below x lies at the
    // lowest share, at a bend below x, or at x: a better share never reads worse.
    double logit = std::max(modelLogit(model, x, s),
                            modelLogit(model, calibrationTerms(0, stockSize).rawLogit, s));
    for (const double bend : RawLogitBends) {
        if (bend < x) {
            logit = std::max(logit, modelLogit(model, bend, s));
        }
    }
    return 1 / (1 + std::exp(-logit));
}

ChanceInWords chanceInWords(double chance) {
    if (chance > 0.99) {
        return {ChanceInWords::Kind::MoreThanNinetyNine, 99};
    }
    if (chance < 0.01) {
        return {ChanceInWords::Kind::LessThanOne, 1};
    }
    const int fives = static_cast<int>(std::lround(chance * 20)) * 5;
    return {ChanceInWords::Kind::About, std::clamp(fives, 5, 95)};
}

std::optional<ChanceEstimate> estimateChance(const SeenPosition& position,
                                             const ChanceSettings& settings, std::stop_token stop) {
    ChanceEstimate estimate;
    const Position arranged = withStockInRankOrder(position);
    if (arranged.isWon()) {
        estimate.raw = estimate.chance = 1;
        return estimate;
    }
    if (isProvenLost(arranged)) {
        estimate.provenLost = true;
        return estimate;
    }
    const CalibrationModel& model = calibrationModel(position.wastePiles);
    const auto raw = rawRolloutShare(position, model, settings, stop);
    if (!raw) {
        return std::nullopt;
    }
    estimate.raw = raw->share;
    estimate.chance = calibratedChance(model, raw->share, position.stockSize());
    estimate.standardError = raw->standardError;
    estimate.samples = raw->samples;
    return estimate;
}

} // namespace mero::solver
