// Fitting a calibration curve to samples, checking one on others, and writing the curves out
// as the program's source.
#pragma once

#include "CalibrationSamples.h"
#include "solver/ChanceCalibration.h"

#include <string>
#include <vector>

namespace mero::calibrate {

using Curve = std::vector<solver::CalibrationPoint>;

// Neighbouring raw shares are grouped until a group holds enough positions to say much, a raw
// share of nothing alone; the groups' shares of wins, pooled wherever a higher raw share won
// less often than a lower one, give the points, so the curve only rises.
Curve fit(const std::vector<Sample>& samples);

// With fewer games than a curve of its own needs: the built-in curve's shape kept and its
// chances moved to fit the samples, logit(new) = a + b logit(old), a and b of greatest
// likelihood. Two numbers rest steadily on a few hundred games where thirty points would not.
Curve rescale(solver::CalibrationCurve builtIn, const std::vector<Sample>& samples);

// Prints, for tenths of the chance said, the positions, their games, the chance said and the
// share won; true when every bin of 50 or more games is within 0.04 (Hard) or 0.03 (the
// others) of the share won.
bool check(solver::CalibrationCurve curve, const std::vector<Sample>& samples, int wastePiles);

Curve curveOfBuiltIn(int wastePiles);
std::string curvesSourceStart(const std::vector<Sample>& samples);
std::string curveSource(const Curve& curve, const char* name);
std::string curvesSourceEnd();

} // namespace mero::calibrate
