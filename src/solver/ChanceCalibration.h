// The calibration: for each difficulty, how the raw rollout share and the stage of the game
// turn into the chance the fair player actually has. Written by merovantile-calibrate.
#pragma once

#include <array>

namespace mero::solver {

// The raw share's logits at which the model's line may change its slope.
inline constexpr std::array<double, 4> RawLogitBends = {-2, -1, 0, 1};

// logit(chance) = constant + (rawLogit + stockLeftByRawLogit·s)·x + stockLeft·s
//                 + Σ bends[k]·max(0, x − RawLogitBends[k]),
// where x is the logit of the raw share and s the share of the stock's cards not yet turned:
// a broken line in x, its slope changing at each bend. A raw share says less early in a game,
// when the rollouts guess at more of the hidden order, hence the terms in s. Where the line
// would fall as x rises, the chance is held at the highest it reached below. The default is no
// calibration: the raw share stands.
struct CalibrationModel {
    double constant = 0;
    double rawLogit = 1;
    std::array<double, RawLogitBends.size()> bends{};
    double stockLeft = 0;
    double stockLeftByRawLogit = 0;
};

// Indexed by waste piles − 4: Hard, Intermediate, Easy.
extern const std::array<CalibrationModel, 3> ChanceCalibrationModels;

} // namespace mero::solver
