// Sampling with paired-difference dropping.
#include "solver/FairPlayer.h"

#include "solver/Sampling.h"

#include <cmath>
#include <vector>

namespace mero::solver {
namespace {

// Mixed with the seen position to seed the stocks sampled for one choice.
constexpr std::uint64_t FairSeed = 0xFA1C40CEULL;
constexpr int FirstDropCheck = 24; // fewer samples say too little about a difference
constexpr int DropCheckEvery = 8;

struct Candidate {
    Move move;
    bool alive = true;
    long total = 0;
    std::vector<int> scores;
};

int leaderOf(const std::vector<Candidate>& candidates) {
    int leader = -1;
    for (int i = 0; i < static_cast<int>(candidates.size()); ++i) {
        if (candidates[i].alive && (leader < 0 || candidates[i].total > candidates[leader].total)) {
            leader = i;
        }
    }
    return leader;
}

// Drops every option whose paired difference to the leader is clearly negative, or that has
// scored exactly as the leader on every sample so far (it plays out the same).
void dropClearlyWorse(std::vector<Candidate>& candidates, int leader, int samples, double limit) {
    const auto& best = candidates[leader].scores;
    for (auto& candidate : candidates) {
        if (!candidate.alive || &candidate == &candidates[leader]) {
            continue;
        }
        double sum = 0;
        double sumSquares = 0;
        for (int s = 0; s < samples; ++s) {
            const double difference = best[s] - candidate.scores[s];
            sum += difference;
            sumSquares += difference * difference;
        }
        const double mean = sum / samples;
        const double variance = std::max(0.0, sumSquares / samples - mean * mean);
        const double standardError = std::sqrt(variance / (samples - 1));
        if (sumSquares == 0 || mean > limit * standardError) {
            candidate.alive = false;
        }
    }
}

} // namespace

std::optional<FairDecision>
chooseFairMove(const SeenPosition& seen, const FairPlayerSettings& settings, std::stop_token stop) {
    // The choices and the end of the game do not depend on the stock's order.
    const Position position = withStockInRankOrder(seen);
    Choices choices;
    listChoices(position, choices);
    if (isOver(position)) {
        return std::nullopt;
    }
    FairDecision decision;
    if (choices.count == 0) {
        decision.move = {Move::Kind::Turn, 0, 0}; // nothing else can move
        return decision;
    }
    decision.move = choices.moves[0];
    if (choices.count == 1) {
        return decision;
    }
    std::vector<Candidate> candidates(choices.count);
    for (int i = 0; i < choices.count; ++i) {
        candidates[i].move = choices.moves[i];
        candidates[i].scores.reserve(settings.samples);
    }
    SolverRandom random(positionSeed(seen, FairSeed));
    int alive = choices.count;
    int samples = 0;
    while (samples < settings.samples && alive > 1 && decision.playouts < settings.playoutCap) {
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        const Position sampled = withSampledStock(seen, random);
        for (auto& candidate : candidates) {
            if (candidate.alive) {
                const int score =
                    lookaheadScore(sampled, candidate.move, settings.lookahead, decision.playouts);
                candidate.scores.push_back(score);
                candidate.total += score;
            }
        }
        ++samples;
        if (samples >= FirstDropCheck && samples % DropCheckEvery == 0) {
            dropClearlyWorse(candidates, leaderOf(candidates), samples,
                             settings.dropAfterStandardErrors);
            alive = 0;
            for (const auto& candidate : candidates) {
                alive += candidate.alive ? 1 : 0;
            }
        }
    }
    decision.move = candidates[leaderOf(candidates)].move;
    decision.samplesUsed = samples;
    return decision;
}

} // namespace mero::solver
