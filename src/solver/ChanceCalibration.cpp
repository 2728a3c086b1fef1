// Written by merovantile-calibrate: for each difficulty, the model of the fair player's
// wins fitted on Hard deals 1-5000, Intermediate deals 1-5000, Easy deals 1-5000.
#include "solver/ChanceCalibration.h"

namespace mero::solver {

const std::array<CalibrationModel, 3> ChanceCalibrationModels = {{
    {-0.4435, 0.5650, {0.8469, -0.5446, -0.0226, -0.0636}, 0.9631, -0.1745}, // Hard
    {-0.4114, 0.5315, {0.4164, 0.4313, -0.4178, 0.0723}, 1.6716, -0.6531},   // Intermediate
    {-0.4873, 0.5405, {0.3208, 0.1393, 0.0262, 0.0573}, 3.1303, -0.7537},    // Easy
}};

} // namespace mero::solver
