// A whole game played by a chooser of moves: forced moves are made, choices are asked for.
#pragma once

#include "solver/Choices.h"

#include <functional>

namespace mero::solver {

// Asked only where a real choice is due; must return one of the listed choices.
using MoveChooser = std::function<Move(const Position&, const Choices&)>;

// Plays `position` to its end and returns the final position.
Position playGame(Position position, const MoveChooser& choose);

} // namespace mero::solver
