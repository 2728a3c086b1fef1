// Placing a new game's piles on the table.
#include "window/Deal.h"

namespace mero {
namespace {

PilePlace placeAt(const PileGeometry& geometry, int x) {
    return {static_cast<std::int16_t>(x), geometry.y, geometry.dx, geometry.dy};
}

PilePlace& placeOf(PilePlaces& places, PileId id) {
    return places[static_cast<std::size_t>(indexOf(id))];
}

} // namespace

void placePiles(PilePlaces& places, const Layout& layout, int wastePileCount) {
    placeOf(places, PileId::Stock) = placeAt(layout.stockGeometry, layout.stockGeometry.x);
    placeOf(places, PileId::Upturned) = placeAt(layout.upturnedGeometry, layout.upturnedGeometry.x);

    const int n = wastePilesInPlay(wastePileCount);
    // With four piles the first column stays free and the piles stand under the foundations.
    const int shift = n < 5 ? ColumnStep : 0;
    for (int i = 1; i <= n; ++i) {
        const int x = layout.wasteGeometry.x + shift + (i - 1) * ColumnStep;
        placeOf(places, wastePileId(i)) = placeAt(layout.wasteGeometry, x);
    }
    for (int i = 1; i <= FoundationCount; ++i) {
        const int x = layout.foundationGeometry.x + (i - 1) * ColumnStep;
        placeOf(places, foundationId(i)) = placeAt(layout.foundationGeometry, x);
    }
}

int wastePileCountFor(int difficulty) {
    switch (difficulty) {
    case 1:
        return 5;
    case 2:
        return 4;
    default:
        return 6;
    }
}

} // namespace mero
