// Tightest fit.
#include "solver/BasePolicy.h"

namespace mero::solver {
namespace {

constexpr std::uint8_t NotNeeded = 50;

// Costs of the three kinds of waste placement; smaller is better.
constexpr int EmptyPileForKing = 0;
constexpr int EmptyPileForOther = 20;
constexpr int BuryingBase = 30;

int wastePlacementCost(const Position& position, const NeedDistances& need, int pile) {
    const int card = need.of[position.upturned];
    if (position.pileSize[pile] == 0) {
        return position.upturned == Ranks ? EmptyPileForKing : EmptyPileForOther;
    }
    const int top = need.of[position.pileTop(pile)];
    if (top > card) {
        return top - card;
    }
    return BuryingBase + (NotNeeded - top);
}

} // namespace

NeedDistances::NeedDistances(const Position& position) {
    of.fill(NotNeeded);
    for (int f = 0; f < Foundations; ++f) {
        const int count = position.foundation[f];
        for (int k = count + 1; k <= FoundationCards; ++k) {
            const std::uint8_t rank = Sequences.needAfter[f][k - 1];
            const auto distance = static_cast<std::uint8_t>(k - count - 1);
            if (distance < of[rank]) {
                of[rank] = distance;
            }
        }
    }
}

int basePolicyChoice(const Position& position, const Choices& choices) {
    return basePolicyChoice(position, choices, nullptr, 0);
}

int basePolicyChoice(const Position& position, const Choices& choices, SolverRandom* random,
                     int jitter) {
    if (choices.count <= 1) {
        return 0;
    }
    const NeedDistances need(position);
    int best = 0;
    int bestCost = 1 << 30;
    for (int i = 0; i < choices.count; ++i) {
        const Move& move = choices.moves[i];
        int cost = 0;
        switch (move.kind) {
        case Move::Kind::UpturnedToFoundation:
            // Any foundation play beats any waste placement; among foundations, the one whose
            // next rank after this card is wanted soonest elsewhere keeps things moving.
            cost = -1000 + need.of[Sequences.needAfter[move.foundation]
                                                      [position.foundation[move.foundation] + 1]];
            break;
        case Move::Kind::UpturnedToWaste:
            cost = wastePlacementCost(position, need, move.pile);
            break;
        case Move::Kind::WasteToFoundation: {
            // Uncover the card needed soonest.
            const int size = position.pileSize[move.pile];
            cost = size >= 2 ? need.of[position.pile[move.pile][size - 2]] : -1;
            break;
        }
        case Move::Kind::Turn:
            cost = 1 << 20;
            break;
        }
        if (random != nullptr) {
            cost += static_cast<int>(random->below(static_cast<std::uint32_t>(jitter)));
        }
        if (cost < bestCost) {
            bestCost = cost;
            best = i;
        }
    }
    return best;
}

void playOutWithBasePolicy(Position& position) {
    Choices choices;
    while (advanceToChoice(position)) {
        listChoices(position, choices);
        apply(position, choices.moves[basePolicyChoice(position, choices)]);
    }
}

} // namespace mero::solver
