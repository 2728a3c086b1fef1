// Fitting a calibration curve to samples, checking one on others, and writing the curves out
// as the program's source.
#pragma once

#include "CalibrationSamples.h"
#include "solver/ChanceCalibration.h"

#include <string>
#include <vector>

namespace mero::calibrate {

using Curve = std::vector<solver::CalibrationPoint>;

// A curve for the positions whose stock holds at least `fromStock` cards (and fewer than the
// band before); bands in falling order of `fromStock`, the last from an empty stock.
struct Band {
    int fromStock = 0;
    Curve curve;
};
using Bands = std::vector<Band>;

Bands bandsOfBuiltIn(int wastePiles);
double chanceOf(const Bands& bands, const Sample& sample);

// A game's positions share its outcome, so they say little more than the game alone: each
// position weighs one over the number of its game's positions in the same tenth of the chance
// `bands` say, and every game counts once in each tenth, in the fit as in the check.
std::vector<double> weightsByGame(const Bands& bands, const std::vector<Sample>& samples);

// Curves of their own, one for each stage of the game the samples fill (the stock's cards in
// steps of four, a stage with too few positions joined to the next): points at quantiles of
// the raw share (a share of nothing or everything each a point of its own), their chances of
// least weighted squared error with a penalty on bends, the penalty's strength the one that
// best foretells games left out (whole games, folds by deal), then made to rise. The weights
// follow the curves, so the fit is made twice, first weighing by `start`.
Bands fit(const std::vector<Sample>& samples, const Bands& start);

// With fewer games than curves of their own need: the built-in curves keep their shapes and
// their chances move to fit the samples, logit(new) = a + b logit(old), a and b of greatest
// likelihood. Two numbers rest steadily on a few hundred games where hundreds of points would
// not.
Bands rescale(const Bands& builtIn, const std::vector<Sample>& samples);

// Prints, for tenths of the chance said, the positions, their games, the chance said and the
// share won, each game counting once in a tenth (its positions there averaged); true when
// every bin of 50 or more games is within 0.04 (Hard) or 0.03 (the others) of the share won.
bool check(const Bands& bands, const std::vector<Sample>& samples, int wastePiles);

std::string curvesSourceStart(const std::vector<Sample>& samples);
std::string bandsSource(const Bands& bands, const char* name);
std::string curvesSourceEnd();

} // namespace mero::calibrate
