// Rollouts over sampled stocks, each a level-one nested rollout that sees its sample's order,
// added until the calibrated chance is steady enough.
#include "solver/ChanceEstimate.h"

#include "solver/BasePolicy.h"
#include "solver/ChanceCalibration.h"
#include "solver/NestedRollout.h"
#include "solver/ProvenLost.h"
#include "solver/Sampling.h"

#include <algorithm>
#include <cmath>

namespace mero::solver {
namespace {

// Mixed with the position: the seed of every estimate, so the orders sampled follow from what
// the table shows and nothing else.
constexpr std::uint64_t ChanceSeed = 0xC4A7CE5ULL;

// The chance's standard error: the raw share's, from wins among samples (a win and a loss
// added, so that a share of nothing or everything still has a spread), times the curve's
// slope across that error.
double chanceStandardError(CalibrationCurve curve, int wins, int samples) {
    const double p = static_cast<double>(wins) / samples;
    const double smoothed = (wins + 1.0) / (samples + 2.0);
    const double rawError = std::sqrt(smoothed * (1 - smoothed) / samples);
    const double low = std::max(0.0, p - rawError);
    const double high = std::min(1.0, p + rawError);
    if (high <= low) {
        return 0;
    }
    const double slope =
        curve.empty()
            ? 1.0
            : (calibratedChance(curve, high) - calibratedChance(curve, low)) / (high - low);
    return slope * rawError;
}

} // namespace

std::optional<RawShare> rawRolloutShare(const SeenPosition& position, CalibrationCurve curve,
                                        const ChanceSettings& settings, std::stop_token stop) {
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
        result.standardError = chanceStandardError(curve, wins, result.samples);
        if (result.standardError <= settings.targetStandardError ||
            clock.steps() >= settings.workCap) {
            break;
        }
    }
    result.share = static_cast<double>(wins) / result.samples;
    return result;
}

CalibrationCurve calibrationCurve(int wastePiles) {
    return ChanceCalibrationCurves[std::clamp(wastePiles, 4, 6) - 4];
}

double calibratedChance(int wastePiles, double raw) {
    return calibratedChance(calibrationCurve(wastePiles), raw);
}

double calibratedChance(CalibrationCurve curve, double raw) {
    raw = std::clamp(raw, 0.0, 1.0);
    if (curve.empty()) {
        return raw;
    }
    if (raw <= curve.front().raw) {
        return curve.front().chance;
    }
    const auto above = std::upper_bound(
        curve.begin(), curve.end(), raw,
        [](double value, const CalibrationPoint& point) { return value < point.raw; });
    if (above == curve.end()) {
        return curve.back().chance;
    }
    const CalibrationPoint& low = *(above - 1);
    const CalibrationPoint& high = *above;
    const double along = (raw - low.raw) / (high.raw - low.raw);
    return low.chance + (high.chance - low.chance) * along;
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
    const CalibrationCurve curve = calibrationCurve(position.wastePiles);
    const auto raw = rawRolloutShare(position, curve, settings, stop);
    if (!raw) {
        return std::nullopt;
    }
    estimate.raw = raw->share;
    estimate.chance = calibratedChance(curve, raw->share);
    estimate.standardError = raw->standardError;
    estimate.samples = raw->samples;
    return estimate;
}

} // namespace mero::solver
