// Tightest fit.
#include "solver/BasePolicy.h"

#include <algorithm>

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

// The need distances of one foundation for each count it may hold: the policy asks for them
// at every choice of every rollout, so they are looked up rather than counted out.
struct alignas(16) NeedRow {
    std::array<std::uint8_t, 16> of;
};
using FoundationNeeds = std::array<NeedRow, FoundationCards + 1>;
constexpr std::array<FoundationNeeds, Foundations> makeFoundationNeeds() {
    std::array<FoundationNeeds, Foundations> needs{};
    for (int f = 0; f < Foundations; ++f) {
        for (int count = 0; count <= FoundationCards; ++count) {
            auto& of = needs[f][count].of;
            of.fill(NotNeeded);
            for (int k = count + 1; k <= FoundationCards; ++k) {
                const std::uint8_t rank = Sequences.needAfter[f][k - 1];
                of[rank] = std::min(of[rank], static_cast<std::uint8_t>(k - count - 1));
            }
        }
    }
    return needs;
}
constexpr auto FoundationNeedTable = makeFoundationNeeds();

} // namespace

NeedDistances::NeedDistances(const Position& position) {
    const auto& a = FoundationNeedTable[0][position.foundation[0]].of;
    const auto& b = FoundationNeedTable[1][position.foundation[1]].of;
    const auto& c = FoundationNeedTable[2][position.foundation[2]].of;
    const auto& d = FoundationNeedTable[3][position.foundation[3]].of;
    for (std::size_t rank = 0; rank < of.size(); ++rank) {
        const std::uint8_t ab = a[rank] < b[rank] ? a[rank] : b[rank];
        const std::uint8_t cd = c[rank] < d[rank] ? c[rank] : d[rank];
        of[rank] = ab < cd ? ab : cd;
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

Move basePolicyPlacement(const Position& position) {
    const NeedDistances need(position);
    // The costs and the order of basePolicyChoice's options: foundations first, each costing
    // less than any waste pile, then the waste piles with only the first empty one.
    int best = -1;
    int bestCost = 0;
    for (int f = 0; f < Foundations; ++f) {
        if (position.fits(f, position.upturned)) {
            const int cost = need.of[Sequences.needAfter[f][position.foundation[f] + 1]];
            if (best < 0 || cost < bestCost) {
                best = f;
                bestCost = cost;
            }
        }
    }
    if (best >= 0) {
        return {Move::Kind::UpturnedToFoundation, 0, static_cast<std::uint8_t>(best)};
    }
    forEachOfferedPile(position, [&](int p) {
        const int cost = wastePlacementCost(position, need, p);
        if (best < 0 || cost < bestCost) {
            best = p;
            bestCost = cost;
        }
    });
    return {Move::Kind::UpturnedToWaste, static_cast<std::uint8_t>(best), 0};
}

Move basePolicyMove(const Position& position, Choices& choices) {
    if (position.upturned != 0) {
        return basePolicyPlacement(position);
    }
    listChoices(position, choices);
    return choices.moves[basePolicyChoice(position, choices)];
}

void playOutWithBasePolicy(Position& position, std::vector<Move>* played) {
    Choices choices;
    // Whether the last advance turned the upturned card, having found no waste top to play.
    bool turned = position.upturned == 0;
    bool going = advanceToChoice(position, played);
    turned = turned && position.upturned != 0;
    while (going) {
        const Move move = basePolicyMove(position, choices);
        apply(position, move);
        if (played != nullptr) {
            played->push_back(move);
        }
        if (turned && move.kind == Move::Kind::UpturnedToWaste) {
            going = advanceAfterWastePlacement(position, move.pile, played);
        } else {
            going = advanceToChoice(position, played);
        }
        // Every move but a turn leaves no card upturned: one is upturned now only if the
        // advance turned it.
        turned = position.upturned != 0;
    }
}

} // namespace mero::solver
