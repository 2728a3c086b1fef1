// Written by merovantile-calibrate --deals 1000001-1000450: the fair player's observed share of
// wins from positions in each tenth of raw rollout share.
#include "solver/ChanceCalibration.h"

namespace mero::solver {

const std::array<CalibrationTable, 3> ChanceCalibrationTables = {{
    {0.075, 0.412, 0.614, 0.713, 0.771, 0.798, 0.875, 0.876, 0.938, 0.990}, // Hard
    {0.030, 0.500, 0.600, 0.835, 0.835, 0.922, 0.922, 0.938, 0.948, 0.984}, // Intermediate
    {0.000, 0.000, 0.000, 0.250, 0.250, 0.818, 0.950, 0.970, 0.970, 0.991}, // Easy
}};

} // namespace mero::solver
