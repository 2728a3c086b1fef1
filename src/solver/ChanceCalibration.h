// The calibration curves: for each difficulty and stage of the game, how often the fair player
// actually won from positions of a given raw rollout share. Written by merovantile-calibrate.
#pragma once

#include <array>
#include <span>

namespace mero::solver {

// The chance the fair player wins from positions whose raw share lies near `raw`.
struct CalibrationPoint {
    double raw = 0;
    double chance = 0;
};

// Points in rising order of raw share, and of chance; straight lines join them.
using CalibrationCurve = std::span<const CalibrationPoint>;

// The curve for positions whose stock holds at least `fromStock` cards, and fewer than the band
// before asks for. A raw share says less early in a game, with many cards unseen, than the
// same share later: rollouts on sampled stocks lose many games early that a player keeping
// options open wins.
struct CalibrationBand {
    int fromStock = 0;
    CalibrationCurve curve;
};

// Bands in falling order of `fromStock`, the last from an empty stock.
using Calibration = std::span<const CalibrationBand>;

// Indexed by waste piles − 4: Hard, Intermediate, Easy.
extern const std::array<Calibration, 3> ChanceCalibrations;

} // namespace mero::solver
