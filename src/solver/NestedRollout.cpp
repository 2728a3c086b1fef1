// Nested rollouts.
#include "solver/NestedRollout.h"

#include "solver/BasePolicy.h"
#include "solver/Choices.h"

namespace mero::solver {
namespace {

RolloutLine basePolicyLine(Position position, RolloutJitter* jitter) {
    RolloutLine line;
    Choices choices;
    while (advanceToChoice(position, &line.moves)) {
        listChoices(position, choices);
        const Move move =
            choices.moves[jitter == nullptr
                              ? basePolicyChoice(position, choices)
                              : basePolicyChoice(position, choices, &jitter->random, jitter->size)];
        apply(position, move);
        line.moves.push_back(move);
    }
    line.score = finalScore(position);
    return line;
}

} // namespace

RolloutLine nestedRollout(const Position& start, int level, SearchClock& clock,
                          RolloutJitter* jitter) {
    if (level <= 0 || clock.expired()) {
        return basePolicyLine(start, jitter);
    }
    Position position = start;
    RolloutLine played; // the moves made so far
    RolloutLine best;   // the best whole line known, from the start
    std::size_t bestFollowed = 0;
    Choices choices;
    while (advanceToChoice(position, &played.moves)) {
        listChoices(position, choices);
        for (int i = 0; i < choices.count && !clock.expired(); ++i) {
            Position next = position;
            apply(next, choices.moves[i]);
            RolloutLine tail = nestedRollout(next, level - 1, clock, jitter);
            if (tail.score > best.score) {
                best.score = tail.score;
                best.moves = played.moves;
                best.moves.push_back(choices.moves[i]);
                best.moves.insert(best.moves.end(), tail.moves.begin(), tail.moves.end());
                bestFollowed = played.moves.size();
            }
        }
        // Follow the best line: its next move after the ones already played.
        const Move move =
            bestFollowed < best.moves.size() && best.moves.size() > played.moves.size()
                ? best.moves[played.moves.size()]
                : choices.moves[basePolicyChoice(position, choices)];
        apply(position, move);
        played.moves.push_back(move);
        if (best.score >= WinBonus + FoundationCards * Foundations) {
            break;
        }
    }
    if (best.score >= finalScore(position) && !best.moves.empty()) {
        return best;
    }
    played.score = finalScore(position);
    return played;
}

} // namespace mero::solver
