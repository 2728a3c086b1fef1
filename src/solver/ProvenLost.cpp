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

    bool search() {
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
                    --height_[p];
                    ++counts_[f];
                    const bool won = search();
                    --counts_[f];
                    ++height_[p];
                    if (won) {
                        return true;
                    }
                }
            }
            if (!fromWaste && atHand_[need] != 0) {
                --atHand_[need];
                ++counts_[f];
                const bool won = search();
                --counts_[f];
                ++atHand_[need];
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
