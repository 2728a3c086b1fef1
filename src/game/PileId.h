// The twelve piles of a game named by id, so that moves, the selection and the undo log
// never point into a game's state.
#pragma once

#include <cstdint>

namespace mero {

inline constexpr int MaxWastePiles = 6;
inline constexpr int FoundationCount = 4;

// Waste piles 1 … 6 and foundations 1 … 4 follow each other, so an id is also an index.
enum class PileId : std::uint8_t {
    Stock = 0,
    Upturned = 1,
    Waste1 = 2,
    Foundation1 = Waste1 + MaxWastePiles,
};

inline constexpr int PileIdCount = static_cast<int>(PileId::Foundation1) + FoundationCount;

// Waste pile i, 1 … 6.
constexpr PileId wastePileId(int i) {
    return static_cast<PileId>(static_cast<int>(PileId::Waste1) + i - 1);
}

// Foundation i, 1 … 4.
constexpr PileId foundationId(int i) {
    return static_cast<PileId>(static_cast<int>(PileId::Foundation1) + i - 1);
}

constexpr int indexOf(PileId id) {
    return static_cast<int>(id);
}

constexpr bool isWastePile(PileId id) {
    return id >= PileId::Waste1 && id < PileId::Foundation1;
}

constexpr bool isFoundation(PileId id) {
    return id >= PileId::Foundation1 && indexOf(id) < PileIdCount;
}

// The i of a waste pile or a foundation; 0 for the stock and the upturned pile.
constexpr int numberOf(PileId id) {
    if (isWastePile(id)) {
        return indexOf(id) - indexOf(PileId::Waste1) + 1;
    }
    if (isFoundation(id)) {
        return indexOf(id) - indexOf(PileId::Foundation1) + 1;
    }
    return 0;
}

// Waste piles 1 … n are in play; a count from a damaged record never reaches past pile 6.
constexpr int wastePilesInPlay(int wastePileCount) {
    if (wastePileCount < 0) {
        return 0;
    }
    return wastePileCount > MaxWastePiles ? MaxWastePiles : wastePileCount;
}

} // namespace mero
