// Forced moves and the choices that remain.
#include "solver/Choices.h"

namespace mero::solver {
namespace {

void listFoundationPlays(const Position& position, Choices& plays) {
    for (int p = 0; p < position.wastePiles; ++p) {
        const std::uint8_t top = position.pileTop(p);
        for (int f = 0; f < Foundations && top != 0; ++f) {
            if (position.fits(f, top)) {
                plays.add({Move::Kind::WasteToFoundation, static_cast<std::uint8_t>(p),
                           static_cast<std::uint8_t>(f)});
            }
        }
    }
}

// A play whose card no other play takes and whose foundation no other play fills.
int independentPlay(const Choices& plays) {
    for (int i = 0; i < plays.count; ++i) {
        bool alone = true;
        for (int j = 0; j < plays.count && alone; ++j) {
            alone = j == i || (plays.moves[j].pile != plays.moves[i].pile &&
                               plays.moves[j].foundation != plays.moves[i].foundation);
        }
        if (alone) {
            return i;
        }
    }
    return -1;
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
            return !isLost(position);
        }
        Choices plays;
        listFoundationPlays(position, plays);
        if (plays.count == 0) {
            if (position.stockSize == 0) {
                return false;
            }
            const Move turn{Move::Kind::Turn, 0, 0};
            apply(position, turn);
            if (played != nullptr) {
                played->push_back(turn);
            }
            continue;
        }
        const int play = independentPlay(plays);
        if (play < 0) {
            return true;
        }
        apply(position, plays.moves[play]);
        if (played != nullptr) {
            played->push_back(plays.moves[play]);
        }
    }
}

void listChoices(const Position& position, Choices& choices) {
    choices.count = 0;
    if (position.upturned == 0) {
        listFoundationPlays(position, choices);
        return;
    }
    for (int f = 0; f < Foundations; ++f) {
        if (position.fits(f, position.upturned)) {
            choices.add({Move::Kind::UpturnedToFoundation, 0, static_cast<std::uint8_t>(f)});
        }
    }
    bool emptyOffered = false;
    for (int p = 0; p < position.wastePiles; ++p) {
        if (position.pileSize[p] == 0) {
            if (emptyOffered) {
                continue;
            }
            emptyOffered = true;
        }
        choices.add({Move::Kind::UpturnedToWaste, static_cast<std::uint8_t>(p), 0});
    }
}

} // namespace mero::solver
