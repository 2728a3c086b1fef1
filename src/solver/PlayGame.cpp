// The game loop of the measuring tool and the tests.
#include "solver/PlayGame.h"

namespace mero::solver {

Position playGame(Position position, const MoveChooser& choose) {
    Choices choices;
    while (advanceToChoice(position)) {
        listChoices(position, choices);
        apply(position, choices.count == 1 ? choices.moves[0] : choose(position, choices));
    }
    return position;
}

} // namespace mero::solver
