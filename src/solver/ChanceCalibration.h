// The calibration tables: for each difficulty, the fair player's observed share of wins from
// positions whose raw rollout share fell into each tenth. Written by merovantile-calibrate.
#pragma once

#include <array>

namespace mero::solver {

inline constexpr int CalibrationBins = 10;
using CalibrationTable = std::array<double, CalibrationBins>;

// Indexed by waste piles − 4: Hard, Intermediate, Easy.
extern const std::array<CalibrationTable, 3> ChanceCalibrationTables;

} // namespace mero::solver
