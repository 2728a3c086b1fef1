// The calibration: for each difficulty, how the raw rollout share and the stage of the game
// turn into the chance the fair player actually has. Written by merovantile-calibrate.
#pragma once

#include <array>

namespace mero::solver {

// logit(chance) = constant + rawLogit·x + rawLogitSquared·x² + stockLeft·s +
// stockLeftByRawLogit·s·x, where x is the logit of the raw share and s the share of the stock's
// cards not yet turned. A raw share says less early in a game, when the rollouts guess at more of
// the hidden order, hence the terms in s. The default is no calibration: the raw share stands.
// Where the parabola in x turns, the chance is held level beyond the turn.
struct CalibrationModel {
    double constant = 0;
    double rawLogit = 1;
    double rawLogitSquared = 0;
    double stockLeft = 0;
    double stockLeftByRawLogit = 0;
};

// Indexed by waste piles − 4: Hard, Intermediate, Easy.
extern const std::array<CalibrationModel, 3> ChanceCalibrationModels;

} // namespace mero::solver
