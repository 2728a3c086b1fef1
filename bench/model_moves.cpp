// How fast a player of the game model alone can go: random legal moves applied and taken
// back, over many deals, counted per second of one core.
//
// Usage: mero-bench-model-moves [MOVES]   (default 20,000,000)
#include "game/Rules.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

mero::StockOrder shuffledStock(std::mt19937& random) {
    mero::StockOrder order{};
    for (int i = 0; i < mero::StockSize; ++i) {
        order[static_cast<std::size_t>(i)] = static_cast<mero::Card>(i + 5);
    }
    std::shuffle(order.begin(), order.end(), random);
    return order;
}

} // namespace

int main(int argc, char** argv) {
    const long long target = argc > 1 ? std::atoll(argv[1]) : 20'000'000LL;
    std::mt19937 random(1);
    long long moves = 0;
    long long games = 0;
    long long checksum = 0;
    const auto start = std::chrono::steady_clock::now();
    while (moves < target) {
        mero::GameState state = mero::dealtState(shuffledStock(random), 4 + games % 3);
        ++games;
        // Walk forward, stepping back one move in four, as a searching solver does.
        for (;;) {
            const mero::MoveList legal = mero::legalMoves(state);
            if (legal.empty() || mero::isWon(state)) {
                break;
            }
            const auto pick = static_cast<int>(random() % static_cast<unsigned>(legal.size()));
            mero::apply(state, legal[pick]);
            ++moves;
            if (random() % 4 == 0 && mero::undo(state)) {
                ++moves;
            }
        }
        checksum += mero::cardsLeft(state);
        while (mero::undo(state)) {
            ++moves;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("games %lld\nmoves %lld\nseconds %.3f\nmoves per second %.0f\n"
                "(cards left summed: %lld)\n",
                games, moves, seconds, static_cast<double>(moves) / seconds, checksum);
    return 0;
}
