// Forced moves and the choices that remain.
#include "solver/Choices.h"

namespace mero::solver {
namespace {

// The foundation plays open in a position, waste pile by pile: advanceToChoice looks for them
// after every move of every rollout, so they are kept small and left uninitialised beyond
// `count`.
struct FoundationPlays {
    struct Play {
        std::uint8_t pile;
        std::uint8_t foundation;
    };
    std::array<Play, Foundations * MaxWastePiles> plays;
    int count = 0;

    explicit FoundationPlays(const Position& position) {
        // The ranks the foundations want, one in each byte, so that a top no foundation wants
        // (nearly every top, nearly every time) is passed over with one test.
        std::uint32_t wanted = 0;
        for (int f = 0; f < Foundations; ++f) {
            wanted |= static_cast<std::uint32_t>(position.nextNeeded(f)) << (8 * f);
        }
        for (int p = 0; p < position.wastePiles; ++p) {
            const std::uint8_t top = position.pileTop(p);
            const std::uint32_t differences = wanted ^ (top * 0x01010101U);
            const bool someByteMatches =
                ((differences - 0x01010101U) & ~differences & 0x80808080U) != 0;
            if (top == 0 || !someByteMatches) {
                continue;
            }
            for (int f = 0; f < Foundations; ++f) {
                if (position.nextNeeded(f) == top) {
                    plays[count++] = {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(f)};
                }
            }
        }
    }

    Move move(int i) const {
        return {Move::Kind::WasteToFoundation, plays[i].pile, plays[i].foundation};
    }

    // A play whose card no other play takes and whose foundation no other play fills.
    int independent() const {
        for (int i = 0; i < count; ++i) {
            bool alone = true;
            for (int j = 0; j < count && alone; ++j) {
                alone = j == i || (plays[j].pile != plays[i].pile &&
                                   plays[j].foundation != plays[i].foundation);
            }
            if (alone) {
                return i;
            }
        }
        return -1;
    }
};

void turnOver(Position& position, std::vector<Move>* played) {
    const Move turn{Move::Kind::Turn, 0, 0};
    apply(position, turn);
    if (played != nullptr) {
        played->push_back(turn);
    }
}

} // namespace

bool advanceToChoice(Position& position, std::vector<Move>* played) {
    for (;;) {
        if (position.isWon()) {
            return false;
        }
        if (position.upturned != 0) {
            // With an empty stock and no fitting card anywhere the game is lost; the
            // upturned card may still fit, or a waste card may, after it is laid down.
            return position.stockSize != 0 || !isLost(position);
        }
        const FoundationPlays plays(position);
        if (plays.count == 0) {
            if (position.stockSize == 0) {
                return false;
            }
            turnOver(position, played);
            continue;
        }
        const int play = plays.independent();
        if (play < 0) {
            return true;
        }
        apply(position, plays.move(play));
        if (played != nullptr) {
            played->push_back(plays.move(play));
        }
    }
}

bool advanceAfterWastePlacement(Position& position, int pile, std::vector<Move>* played) {
    const std::uint8_t laid = position.pileTop(pile);
    for (int f = 0; f < Foundations; ++f) {
        if (position.fits(f, laid)) {
            return advanceToChoice(position, played);
        }
    }
    // What advanceToChoice would do: no foundation play, so turn, or end with an empty stock.
    if (position.stockSize == 0) {
        return false;
    }
    turnOver(position, played);
    return position.stockSize != 0 || !isLost(position);
}

void listChoices(const Position& position, Choices& choices) {
    choices.count = 0;
    if (position.upturned == 0) {
        const FoundationPlays plays(position);
        for (int i = 0; i < plays.count; ++i) {
            choices.add(plays.move(i));
        }
        return;
    }
    for (int f = 0; f < Foundations; ++f) {
        if (position.fits(f, position.upturned)) {
            choices.add({Move::Kind::UpturnedToFoundation, 0, static_cast<std::uint8_t>(f)});
        }
    }
    forEachOfferedPile(position, [&choices](int p) {
        choices.add({Move::Kind::UpturnedToWaste, static_cast<std::uint8_t>(p), 0});
    });
}

} // namespace mero::solver
