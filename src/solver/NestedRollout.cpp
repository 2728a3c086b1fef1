// Nested rollouts.
#include "solver/NestedRollout.h"

#include "solver/BasePolicy.h"
#include "solver/Choices.h"

namespace mero::solver {
namespace {

// Plays the base policy to the end from `position` and returns the final score; `moves`
// receives the moves made.
int playOutLine(Position& position, std::vector<Move>& moves, RolloutJitter* jitter) {
    if (jitter == nullptr) {
        playOutWithBasePolicy(position, &moves);
        return finalScore(position);
    }
    Choices choices;
    while (advanceToChoice(position, &moves)) {
        listChoices(position, choices);
        const Move move =
            choices.moves[basePolicyChoice(position, choices, &jitter->random, jitter->size)];
        apply(position, move);
        moves.push_back(move);
    }
    return finalScore(position);
}

} // namespace

RolloutLine nestedRollout(const Position& start, int level, SearchClock& clock,
                          RolloutJitter* jitter) {
    if (level <= 0 || clock.expired()) {
        Position position = start;
        RolloutLine line;
        line.score = playOutLine(position, line.moves, jitter);
        return line;
    }
    // Level one tries thousands of options for each line it returns: their moves go to one
    // buffer, and only a tail that beats the best is copied.
    const bool tailsArePlainPolicy = level == 1 && jitter == nullptr;
    Position position = start;
    std::vector<Move> played; // the moves made so far
    RolloutLine best;         // the best whole line known, from the start
    std::vector<Move> tail;
    Choices choices;
    while (advanceToChoice(position, &played)) {
        listChoices(position, choices);
        // Every move since the best line was found followed it, and the rest of it is the
        // plain policy's line from here: its next move would only play that line out again
        // to the same score. The option still counts as work, so every search ends where it
        // always did.
        const bool followingPolicyLine = tailsArePlainPolicy && best.moves.size() > played.size();
        for (int i = 0; i < choices.count && !clock.expired(); ++i) {
            if (followingPolicyLine && choices.moves[i] == best.moves[played.size()]) {
                continue;
            }
            Position next = position;
            apply(next, choices.moves[i]);
            int score = 0;
            if (level == 1) {
                tail.clear();
                score = playOutLine(next, tail, jitter);
            } else {
                RolloutLine line = nestedRollout(next, level - 1, clock, jitter);
                score = line.score;
                tail = std::move(line.moves);
            }
            if (score > best.score) {
                best.score = score;
                best.moves = played;
                best.moves.push_back(choices.moves[i]);
                best.moves.insert(best.moves.end(), tail.begin(), tail.end());
            }
        }
        // Follow the best line: its next move after the ones already played.
        const Move move = best.moves.size() > played.size()
                              ? best.moves[played.size()]
                              : choices.moves[basePolicyChoice(position, choices)];
        apply(position, move);
        played.push_back(move);
        if (best.score >= WinBonus + FoundationCards * Foundations) {
            break;
        }
    }
    if (best.score >= finalScore(position) && !best.moves.empty()) {
        return best;
    }
    return {finalScore(position), std::move(played)};
}

} // namespace mero::solver
