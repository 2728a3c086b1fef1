// Fitting a calibration curve to samples, checking one on others, and writing the curves out
// as the program's source.
#pragma once

#include "CalibrationSamples.h"
#include "solver/ChanceCalibration.h"

#include <string>
#include <vector>

namespace mero::calibrate {

using Curve = std::vector<solver::CalibrationPoint>;

// A game's positions share its outcome, so they say little more than the game alone: each
// position weighs one over the number of its game's positions in the same tenth of the chance
// `curve` says, and every game counts once in each tenth, in the fit as in the check.
std::vector<double> weightsByGame(solver::CalibrationCurve curve,
                                  const std::vector<Sample>& samples);

// A curve of its own: points at quantiles of the raw share (a share of nothing or everything
// each a point of its own), their chances of least weighted squared error with a penalty on
// bends, the penalty's strength the one that best foretells games left out (whole games,
// folds by deal), then made to rise. The weights follow the curve, so the fit is made twice,
// first weighing by `start`.
Curve fit(const std::vector<Sample>& samples, solver::CalibrationCurve start);

// With fewer games than a curve of its own needs: the built-in curve's shape kept and its
// chances moved to fit the samples, logit(new) = a + b logit(old), a and b of greatest
// likelihood. Two numbers rest steadily on a few hundred games where thirty points would not.
Curve rescale(solver::CalibrationCurve builtIn, const std::vector<Sample>& samples);

// Prints, for tenths of the chance said, the positions, their games, the chance said and the
// share won, each game counting once in a tenth (its positions there averaged); true when
// every bin of 50 or more games is within 0.04 (Hard) or 0.03 (the others) of the share won.
bool check(solver::CalibrationCurve curve, const std::vector<Sample>& samples, int wastePiles);

Curve curveOfBuiltIn(int wastePiles);
std::string curvesSourceStart(const std::vector<Sample>& samples);
std::string curveSource(const Curve& curve, const char* name);
std::string curvesSourceEnd();

} // namespace mero::calibrate
