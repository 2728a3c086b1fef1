// Rollouts over sampled stocks, each a level-one nested rollout that sees its sample's order.
#include "solver/ChanceEstimate.h"

#include "solver/BasePolicy.h"
#include "solver/ChanceCalibration.h"
#include "solver/NestedRollout.h"
#include "solver/ProvenLost.h"
#include "solver/Sampling.h"

#include <algorithm>
#include <cmath>

namespace mero::solver {

std::optional<double> rawRolloutShare(const Position& position, std::uint64_t seed,
                                      const ChanceSettings& settings, std::stop_token stop) {
    if (position.isWon()) {
        return 1.0;
    }
    SolverRandom random(positionSeed(position, seed) ^ 0xC4A7CE5ULL);
    // No time limit: the count of samples bounds the work.
    SearchClock clock(std::chrono::hours(24), LimitClock::Wall, stop);
    int wins = 0;
    for (int s = 0; s < settings.samples; ++s) {
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        const RolloutLine line = nestedRollout(withSampledStock(position, random), 1, clock);
        wins += line.score >= WinBonus + FoundationCards * Foundations ? 1 : 0;
    }
    return static_cast<double>(wins) / settings.samples;
}

double calibratedChance(int wastePiles, double raw) {
    return calibratedChance(ChanceCalibrationCurves[std::clamp(wastePiles, 4, 6) - 4], raw);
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

std::optional<ChanceEstimate> estimateChance(const Position& position, std::uint64_t seed,
                                             const ChanceSettings& settings, std::stop_token stop) {
    ChanceEstimate estimate;
    if (position.isWon()) {
        estimate.raw = estimate.chance = 1;
        estimate.percentInFives = 100;
        return estimate;
    }
    if (isProvenLost(position)) {
        estimate.provenLost = true;
        return estimate;
    }
    const auto raw = rawRolloutShare(position, seed, settings, stop);
    if (!raw) {
        return std::nullopt;
    }
    estimate.raw = *raw;
    estimate.chance = calibratedChance(position.wastePiles, *raw);
    estimate.percentInFives = static_cast<int>(std::lround(estimate.chance * 20)) * 5;
    return estimate;
}

} // namespace mero::solver
