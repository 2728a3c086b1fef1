// The fair player: it never reads the real stock, only which cards are still unseen. For a
// choice it deals the unseen cards in fresh orders and scores every option on the same
// orders with a lookahead rollout, dropping an option once it is clearly behind the leader.
#pragma once

#include "solver/Choices.h"
#include "solver/SeenPosition.h"

#include <cstdint>
#include <optional>
#include <stop_token>

namespace mero::solver {

struct FairPlayerSettings {
    int samples = 400;
    // A cap on the work of one decision, counted in games played out rather than in seconds
    // so that a position always gives the same answer; about half a second on a 2020s core.
    long playoutCap = 60000;
    // An option is dropped when the leader's paired lead exceeds this many standard errors.
    double dropAfterStandardErrors = 2.5;
    // Choices tried after the one being scored before the base policy finishes the game.
    int lookahead = 2;
};

// Two choices of lookahead win about a fifth more Hard deals than one, for three times the
// work: well within a tenth of a second a choice on average.
inline constexpr FairPlayerSettings NormalFairPlayer{400, 60000, 2.5, 2};

struct FairDecision {
    Move move;
    int samplesUsed = 0;
    long playouts = 0;
};

// The fair player's move in any position of a game that is not over: turning the stock when
// nothing else can move, else its choice among the moves listChoices offers. Nothing when
// the game is over or the stop was requested. The stocks it samples follow from the seen
// position alone, so one position gets one answer whatever the deal or the moves before it.
std::optional<FairDecision> chooseFairMove(const SeenPosition& seen,
                                           const FairPlayerSettings& settings,
                                           std::stop_token stop = {});

} // namespace mero::solver
