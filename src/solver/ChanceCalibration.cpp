// Written by merovantile-calibrate: for each difficulty, the model of the fair player's
// wins fitted on Hard deals 1-5000, Intermediate deals 1-5000, Easy deals 1-5000.
#include "solver/ChanceCalibration.h"

namespace mero::solver {

const std::array<CalibrationModel, 3> ChanceCalibrationModels = {{
    {0.546727, 0.811225, 0.006490, 1.210421, 0.092119},  // Hard
    {0.662528, 0.965951, 0.037313, 1.799922, -0.544408}, // Intermediate
    {0.359097, 0.897847, 0.034353, 3.100949, -0.672257}, // Easy
}};

} // namespace mero::solver
