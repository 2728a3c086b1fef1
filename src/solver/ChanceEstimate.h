// The chance of winning from a position with good play: rollouts over fresh orders of the
// unseen cards give a raw share, which a table fitted on played games turns into the chance
// the fair player actually has.
#pragma once

#include "solver/ChanceCalibration.h"
#include "solver/Position.h"

#include <cstdint>
#include <optional>
#include <stop_token>

namespace mero::solver {

struct ChanceEstimate {
    bool provenLost = false; // no order of the remaining cards can win
    double raw = 0;          // the share of sampled orders the rollouts won
    double chance = 0;       // calibrated, 0 … 1
    int percentInFives = 0;  // the chance in per cent, to the nearest 5
};

struct ChanceSettings {
    // Rollouts are counted, not timed, so a seed always gives the same figure; this many stay
    // within about 200 ms.
    int samples = 80;
};

// Nothing when stopped.
std::optional<ChanceEstimate> estimateChance(const Position& position, std::uint64_t seed,
                                             const ChanceSettings& settings = {},
                                             std::stop_token stop = {});

// The raw rollout share alone, as the calibration tool fits it.
std::optional<double> rawRolloutShare(const Position& position, std::uint64_t seed,
                                      const ChanceSettings& settings, std::stop_token stop = {});

// The calibration curve of `wastePiles` applied to a raw share.
double calibratedChance(int wastePiles, double raw);
// A calibration curve applied to a raw share: straight lines between its points, level
// beyond its ends; without points the raw share stands.
double calibratedChance(CalibrationCurve curve, double raw);

} // namespace mero::solver
