// The chance of winning from a position with good play: rollouts over fresh orders of the
// stock's cards give a raw share, which a model fitted on played games turns into the chance
// the fair player actually has.
#pragma once

#include "solver/ChanceCalibration.h"
#include "solver/SeenPosition.h"

#include <optional>
#include <stop_token>

namespace mero::solver {

struct ChanceEstimate {
    bool provenLost = false; // no order of the remaining cards can win
    double raw = 0;          // the share of sampled orders the rollouts won
    double chance = 0;       // calibrated, 0 … 1
    // The sampling error of `chance` (one standard error), from the rollouts' own spread.
    double standardError = 0;
    int samples = 0; // rollouts played
};

// How the estimate reads: beyond 99 % or below 1 % only the end is named; otherwise the
// chance to the nearest 5 %, kept clear of the ends.
struct ChanceInWords {
    enum class Kind { LessThanOne, About, MoreThanNinetyNine };
    Kind kind = Kind::About;
    int percent = 0; // for About: 5 … 95 in fives
};
ChanceInWords chanceInWords(double chance);

struct ChanceSettings {
    // Rollouts are added in batches until the chance's standard error is this small, or the
    // work reaches its cap; every count is of work, not time, so a position always gives the
    // same figure.
    double targetStandardError = 0.015;
    int firstSamples = 100;
    int batch = 50;
    // Steps of rollout work (one for each option a rollout tries, a game played out by the
    // quick policy); none: the difficulty's own cap, chanceWorkCap.
    std::optional<long> workCap;
};

// The most rollout work an estimate does on a difficulty: as much as the dearest positions fit
// in 300 ms of a core on a busy machine (merovantile-chance-bench --at-cap). A step costs the
// most on Easy, where more of a played-out game's cards reach the foundations.
long chanceWorkCap(int wastePiles);

// Depends only on what `position` shows: the rollouts' orders are seeded by it alone.
// Nothing when stopped.
std::optional<ChanceEstimate> estimateChance(const SeenPosition& position,
                                             const ChanceSettings& settings = {},
                                             std::stop_token stop = {});

// The rollouts alone, as the calibration tool fits them: raw share, samples and the raw
// share's standard error, turned into the chance's through `model`'s slope at the position.
struct RawShare {
    double share = 0;
    int samples = 0;
    double standardError = 0; // of the calibrated chance
};
std::optional<RawShare> rawRolloutShare(const SeenPosition& position, const CalibrationModel& model,
                                        const ChanceSettings& settings, std::stop_token stop = {});

const CalibrationModel& calibrationModel(int wastePiles);
// What the model weighs: the raw share's logit (a share of nothing or everything taken a
// little off it, so that its logit is finite) and the share of the stock's cards still in it.
struct CalibrationTerms {
    double rawLogit = 0;
    double stockLeft = 0;
};
CalibrationTerms calibrationTerms(double raw, int stockSize);
// The chance `model` gives a raw share with `stockSize` cards still in the stock.
double calibratedChance(const CalibrationModel& model, double raw, int stockSize);

} // namespace mero::solver
