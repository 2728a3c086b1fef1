// Written by merovantile-calibrate --deals 1000001-1000090: the fair player's observed share of
// wins from positions in each tenth of raw rollout share.
#include "solver/ChanceCalibration.h"

namespace mero::solver {

const std::array<CalibrationTable, 3> ChanceCalibrationTables = {{
    {0.102, 0.600, 0.716, 0.747, 0.820, 0.820, 0.859, 0.859, 0.910, 0.993}, // Hard
    {0.143, 0.143, 0.600, 0.857, 0.923, 0.927, 0.927, 0.969, 0.985, 0.995}, // Intermediate
    {0.000, 0.000, 0.000, 0.000, 0.000, 0.965, 0.965, 0.965, 0.965, 0.986}, // Easy
}};

} // namespace mero::solver
