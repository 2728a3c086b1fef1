// Depth-first search with a transposition table.
#include "solver/ExactSearch.h"

#include "solver/BasePolicy.h"
#include "solver/Choices.h"
#include "solver/ProvenLost.h"

#include <memory>
#include <vector>

namespace mero::solver {
namespace {

// A set of position keys that starts small (a search that ends at once must not pay for
// touching megabytes) and doubles up to a bound; once that is nearly full it takes no new
// keys, which only costs repeated work, never a wrong answer.
class SearchedPositions {
public:
    static constexpr std::size_t FirstSlots = std::size_t{1} << 14;
    static constexpr std::size_t MostSlots = std::size_t{1} << 22;

    SearchedPositions() : slots_(FirstSlots, 0) {}

    bool contains(std::uint64_t key) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = key & mask;; i = (i + 1) & mask) {
            if (slots_[i] == key) {
                return true;
            }
            if (slots_[i] == 0) {
                return false;
            }
        }
    }

    void insert(std::uint64_t key) {
        if (used_ >= slots_.size() / 4 * 3) {
            if (slots_.size() >= MostSlots) {
                return;
            }
            grow();
        }
        if (place(slots_, key)) {
            ++used_;
        }
    }

private:
    static bool place(std::vector<std::uint64_t>& slots, std::uint64_t key) {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = key & mask;; i = (i + 1) & mask) {
            if (slots[i] == key) {
                return false;
            }
            if (slots[i] == 0) {
                slots[i] = key;
                return true;
            }
        }
    }

    void grow() {
        std::vector<std::uint64_t> larger(slots_.size() * 2, 0);
        for (const std::uint64_t key : slots_) {
            if (key != 0) {
                place(larger, key);
            }
        }
        slots_ = std::move(larger);
    }

    std::vector<std::uint64_t> slots_;
    std::size_t used_ = 0;
};

std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Waste piles are alike but for their cards, so the key adds the piles' own hashes, which
// makes two positions with the same piles in another order one position.
std::uint64_t positionKey(const Position& position) {
    std::uint64_t key = mix(position.stockSize * 16ULL + position.upturned);
    for (int f = 0; f < Foundations; ++f) {
        key = mix(key + position.foundation[f] + 1);
    }
    for (int p = 0; p < position.wastePiles; ++p) {
        std::uint64_t pileHash = 0x2545F4914F6CDD1DULL;
        for (int i = 0; i < position.pileSize[p]; ++i) {
            pileHash = mix(pileHash + position.pile[p][i]);
        }
        key += mix(pileHash + position.pileSize[p]);
    }
    return key | 1; // 0 marks a free slot
}

// How many foundations still want `rank`; as many cards of it are left off the foundations.
int foundationsWanting(const Position& position, std::uint8_t rank) {
    int wanting = 0;
    for (int f = 0; f < Foundations; ++f) {
        wanting += Sequences.place[f][rank] > position.foundation[f] ? 1 : 0;
    }
    return wanting;
}

// A free card that is the last of its rank can only ever go to the one foundation that wants
// it; taking it there at once loses nothing, since that foundation could take nothing else.
bool playSafeMove(Position& position, std::vector<Move>& line) {
    for (int f = 0; f < Foundations; ++f) {
        if (position.fits(f, position.upturned) &&
            foundationsWanting(position, position.upturned) == 1) {
            const Move move{Move::Kind::UpturnedToFoundation, 0, static_cast<std::uint8_t>(f)};
            apply(position, move);
            line.push_back(move);
            return true;
        }
        for (int p = 0; p < position.wastePiles; ++p) {
            const std::uint8_t top = position.pileTop(p);
            if (position.fits(f, top) && foundationsWanting(position, top) == 1) {
                const Move move{Move::Kind::WasteToFoundation, static_cast<std::uint8_t>(p),
                                static_cast<std::uint8_t>(f)};
                apply(position, move);
                line.push_back(move);
                return true;
            }
        }
    }
    return false;
}

// Every legal move but copies of the same empty pile, the base policy's choice first.
void listAllMoves(const Position& position, Choices& moves) {
    moves.count = 0;
    for (int p = 0; p < position.wastePiles; ++p) {
        for (int f = 0; f < Foundations; ++f) {
            if (position.fits(f, position.pileTop(p))) {
                moves.add({Move::Kind::WasteToFoundation, static_cast<std::uint8_t>(p),
                           static_cast<std::uint8_t>(f)});
            }
        }
    }
    if (position.upturned == 0) {
        if (position.stockSize != 0) {
            moves.add({Move::Kind::Turn, 0, 0});
        }
        return;
    }
    Choices placements;
    listChoices(position, placements);
    const int first = basePolicyChoice(position, placements);
    moves.add(placements.moves[first]);
    for (int i = 0; i < placements.count; ++i) {
        if (i != first) {
            moves.add(placements.moves[i]);
        }
    }
}

// The choices of advanceToChoice, the base policy's first.
void listOrderedChoices(const Position& position, Choices& moves) {
    Choices choices;
    listChoices(position, choices);
    const int first = basePolicyChoice(position, choices);
    moves.count = 0;
    moves.add(choices.moves[first]);
    for (int i = 0; i < choices.count; ++i) {
        if (i != first) {
            moves.add(choices.moves[i]);
        }
    }
}

// Two passes: the first searches only the choices that advanceToChoice leaves, a far smaller
// tree whose wins are real wins; only when it finds none does the second, over every move,
// decide whether the position is lost.
enum class MoveSet { Choices, Every };

class Search {
public:
    Search(SearchClock& clock, MoveSet moveSet, bool pruneWithRelaxation)
        : clock_(clock), moveSet_(moveSet), pruneWithRelaxation_(pruneWithRelaxation) {}

    bool wins(const Position& start) {
        Position position = start;
        const std::size_t lineBefore = line_.size();
        if (moveSet_ == MoveSet::Choices) {
            advanceToChoice(position, &line_);
        } else {
            while (playSafeMove(position, line_)) {
            }
        }
        if (position.isWon()) {
            return true;
        }
        const std::uint64_t key = positionKey(position);
        if (isLost(position) || searched_.contains(key) || clock_.expired()) {
            line_.resize(lineBefore);
            return false;
        }
        // The relaxation costs more than a step, so over every move it is asked only as a card
        // is turned.
        if (pruneWithRelaxation_ && (moveSet_ == MoveSet::Choices || position.upturned == 0) &&
            solveRelaxed(position, 400) == Relaxed::Unwinnable) {
            searched_.insert(key);
            line_.resize(lineBefore);
            return false;
        }
        Choices moves;
        if (moveSet_ == MoveSet::Choices) {
            listOrderedChoices(position, moves);
        } else {
            listAllMoves(position, moves);
        }
        for (int i = 0; i < moves.count; ++i) {
            Position next = position;
            apply(next, moves.moves[i]);
            line_.push_back(moves.moves[i]);
            if (wins(next)) {
                return true;
            }
            line_.pop_back();
            if (clock_.expired()) {
                line_.resize(lineBefore);
                return false;
            }
        }
        searched_.insert(key);
        line_.resize(lineBefore);
        return false;
    }

    std::vector<Move>& line() { return line_; }

private:
    SearchClock& clock_;
    MoveSet moveSet_;
    bool pruneWithRelaxation_;
    SearchedPositions searched_;
    std::vector<Move> line_;
};

} // namespace

OpenResult exactSearch(const Position& position, bool pruneWithRelaxation, SearchClock& clock) {
    OpenResult result;
    for (const MoveSet moveSet : {MoveSet::Choices, MoveSet::Every}) {
        auto search = std::make_unique<Search>(clock, moveSet, pruneWithRelaxation);
        if (search->wins(position)) {
            result.outcome = OpenOutcome::Won;
            result.line = std::move(search->line());
            return result;
        }
    }
    if (!clock.expired()) {
        result.outcome = OpenOutcome::Lost;
    }
    return result;
}

} // namespace mero::solver
