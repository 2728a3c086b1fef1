// Sampled stocks and lookahead rollouts.
#include "solver/Sampling.h"

#include "solver/BasePolicy.h"

#include <algorithm>

namespace mero::solver {

Position withSampledStock(const SeenPosition& seen, SolverRandom& random) {
    Position sampled = withStockInRankOrder(seen);
    // A Fisher–Yates shuffle from the back: each place i swaps with a uniform place j in 0 … i, so
    // every order is equally likely. Starting from rank order means the result depends only on the
    // seen ranks and the random source; a stock of 0 or 1 cards is left as it is.
    for (int i = sampled.stockSize - 1; i > 0; --i) {
        const auto j = random.below(static_cast<std::uint32_t>(i + 1));
        std::swap(sampled.stock[i], sampled.stock[j]);
    }
    return sampled;
}

std::uint64_t positionSeed(const SeenPosition& position, std::uint64_t seed) {
    std::uint64_t hash = seed ^ 0x6A09E667F3BCC909ULL;
    auto mix = [&hash](std::uint64_t value) {
        // Each value is folded in together with shifted copies of the running hash, so the order
        // of the mixed values changes the result.
        hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
    };
    mix(position.wastePiles);
    mix(static_cast<std::uint64_t>(position.stockSize()));
    mix(position.upturned);
    for (auto count : position.foundation) {
        mix(count);
    }
    for (int p = 0; p < position.wastePiles; ++p) {
        // The pile's size goes in, offset, before its cards, which marks where one pile ends and
        // the next begins.
        mix(0x100U + position.pileSize[p]);
        for (int i = 0; i < position.pileSize[p]; ++i) {
            mix(position.pile[p][i]);
        }
    }
    return hash;
}

int lookaheadScore(const Position& position, const Move& move, int depth, long& playouts) {
    Position next = position;
    apply(next, move);
    // The game ended before any choice came up, so it is scored as it stands and no playout is
    // counted.
    if (!advanceToChoice(next)) {
        return finalScore(next);
    }
    if (depth <= 0) {
        playOutWithBasePolicy(next);
        ++playouts;
        return finalScore(next);
    }
    Choices choices;
    listChoices(next, choices);
    int best = 0;
    // Options stop being tried once one reaches WinBonus; with no choices the score stays 0.
    for (int i = 0; i < choices.count && best < WinBonus; ++i) {
        best = std::max(best, lookaheadScore(next, choices.moves[i], depth - 1, playouts));
    }
    return best;
}

} // namespace mero::solver
