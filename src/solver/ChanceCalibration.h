// The calibration curves: for each difficulty, how often the fair player actually won from
// positions of a given raw rollout share. Written by merovantile-calibrate.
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

// Indexed by waste piles − 4: Hard, Intermediate, Easy.
extern const std::array<CalibrationCurve, 3> ChanceCalibrationCurves;

} // namespace mero::solver
