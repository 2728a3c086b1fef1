// Fitting a difficulty's calibration model to samples, checking one on others, and writing the
// models out as the program's source.
#pragma once

#include "CalibrationSamples.h"
#include "solver/ChanceCalibration.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace mero::calibrate {

using Model = solver::CalibrationModel;

// A game's positions share its outcome, so they say little more than the game alone. In the
// fit each position weighs one over the number of its game's positions at the same stage (the
// stock's size in fours), so that every game counts once at each stage it passed; in the check
// one over its game's positions in the same tenth of the chance `model` says.
std::vector<double> weightsByStage(const std::vector<Sample>& samples);
std::vector<double> weightsByTenth(const Model& model, const std::vector<Sample>& samples);

// The model of greatest likelihood of the games' outcomes, the positions weighed as the check
// weighs them; nothing when the samples hold too few games lost or won to say much.
std::optional<Model> fit(const std::vector<Sample>& samples);

// Prints, for tenths of the chance said, the positions, their games, the chance said and the
// share won, each game counting once in a tenth (its positions there averaged); true when
// every bin of 50 or more games is within 0.04 (Hard) or 0.03 (the others) of the share won.
bool check(const Model& model, const std::vector<Sample>& samples, int wastePiles);

// The source file of the models, Hard first; `fittedOn` says where they came from.
std::string modelsSource(const std::array<Model, 3>& models, const std::string& fittedOn);

} // namespace mero::calibrate
