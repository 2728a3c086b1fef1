// A depth-first search of the relaxed game. Its positions are the foundation counts and the
// waste piles' heights (the cards at hand follow from them), 52 bits in all, so every position
// found unwinnable is remembered exactly.
#include "solver/ProvenLost.h"

#include <unordered_set>

namespace mero::solver {
namespace {

class RelaxedSearch {
public:
    RelaxedSearch(const Position& position, long nodeLimit)
        : position_(position), nodesLeft_(nodeLimit) {
        atHand_ = unseenRanks(position);
        if (position.upturned != 0) {
            ++atHand_[position.upturned];
        }
        height_ = position.pileSize;
        counts_ = position.foundation;
        for (int p = 0; p < position.wastePiles; ++p) {
            for (int i = 0; i < height_[p]; ++i) {
                ++inWaste_[position.pile[p][i]];
            }
        }
    }

    Relaxed run() {
        const bool won = search();
        if (won) {
            return Relaxed::Winnable;
        }
        return nodesLeft_ < 0 ? Relaxed::Undecided : Relaxed::Unwinnable;
    }

private:
    std::uint64_t key() const {
        std::uint64_t key = 0;
        for (auto count : counts_) {
            key = key << 4 | count;
        }
        for (int p = 0; p < position_.wastePiles; ++p) {
            key = key << 6 | height_[p];
        }
        return key;
    }

    std::uint8_t top(int p) const {
        return height_[p] == 0 ? 0 : position_.pile[p][height_[p] - 1];
    }

    // A move that some winning order makes, if any does: a card at hand when no waste card
    // shares its rank (cards at hand are alike and always there, so the foundation may as well
    // take it now), or a waste card that is the only one of its rank on the waste piles (any
    // win giving this foundation a card at hand instead can swap the two).
    struct SafeMove {
        int foundation;
        int pile; // −1: a card at hand
    };

    bool findSafeMove(SafeMove& move) const {
        for (int f = 0; f < Foundations; ++f) {
            const std::uint8_t need = Sequences.needAfter[f][counts_[f]];
            if (need == 0) {
                continue;
            }
            if (inWaste_[need] == 0 && atHand_[need] != 0) {
                move = {f, -1};
                return true;
            }
            if (inWaste_[need] == 1) {
                for (int p = 0; p < position_.wastePiles; ++p) {
                    if (top(p) == need) {
                        move = {f, p};
                        return true;
                    }
                }
            }
        }
        return false;
    }

    void play(const SafeMove& move, int direction) {
        const std::uint8_t rank =
            direction > 0 ? Sequences.needAfter[move.foundation][counts_[move.foundation]]
                          : Sequences.needAfter[move.foundation][counts_[move.foundation] - 1];
        counts_[move.foundation] = static_cast<std::uint8_t>(counts_[move.foundation] + direction);
        if (move.pile < 0) {
            atHand_[rank] = static_cast<std::uint8_t>(atHand_[rank] - direction);
        } else {
            height_[move.pile] = static_cast<std::uint8_t>(height_[move.pile] - direction);
            inWaste_[rank] = static_cast<std::uint8_t>(inWaste_[rank] - direction);
        }
    }

    bool search() {
        std::array<SafeMove, FoundationCards * Foundations> safe{};
        int safeCount = 0;
        while (findSafeMove(safe[safeCount])) {
            play(safe[safeCount++], +1);
        }
        const bool won = searchChoices();
        while (safeCount > 0) {
            play(safe[--safeCount], -1);
        }
        return won;
    }

    bool searchChoices() {
        if (counts_[0] == FoundationCards && counts_[1] == FoundationCards &&
            counts_[2] == FoundationCards && counts_[3] == FoundationCards) {
            return true;
        }
        if (--nodesLeft_ < 0 || unwinnable_.contains(key())) {
            return false;
        }
        // A waste card first: taking it instead of an equal card at hand keeps the card at
        // hand and uncovers the one below, so the card at hand is only tried when no waste
        // card of its rank fits the same foundation.
        for (int f = 0; f < Foundations; ++f) {
            const std::uint8_t need = Sequences.needAfter[f][counts_[f]];
            if (need == 0) {
                continue;
            }
            bool fromWaste = false;
            for (int p = 0; p < position_.wastePiles; ++p) {
                if (top(p) == need) {
                    fromWaste = true;
                    play({f, p}, +1);
                    const bool won = search();
                    play({f, p}, -1);
                    if (won) {
                        return true;
                    }
                }
            }
            if (!fromWaste && atHand_[need] != 0) {
                play({f, -1}, +1);
                const bool won = search();
                play({f, -1}, -1);
                if (won) {
                    return true;
                }
            }
            if (nodesLeft_ < 0) {
                return false;
            }
        }
        if (nodesLeft_ >= 0) {
            unwinnable_.insert(key());
        }
        return false;
    }

    const Position& position_;
    long nodesLeft_;
    std::array<std::uint8_t, Ranks + 1> atHand_{};
    std::array<std::uint8_t, MaxWastePiles> height_{};
    std::array<std::uint8_t, Foundations> counts_{};
    std::array<std::uint8_t, Ranks + 1> inWaste_{};
    std::unordered_set<std::uint64_t> unwinnable_;
};

} // namespace

Relaxed solveRelaxed(const Position& position, long nodeLimit) {
    if (position.isWon()) {
        return Relaxed::Winnable;
    }
    return RelaxedSearch(position, nodeLimit).run();
}

} // namespace mero::solver
