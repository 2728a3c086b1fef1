// Shuffling the stock and laying out the piles of a new game.
#include "window/Deal.h"

#include "game/Shuffle.h"

namespace mero {
namespace {

void initPileAt(Pile& pile, const PileGeometry& geometry, std::int16_t x) {
    initPile(pile, x, geometry.y, geometry.dx, geometry.dy);
}

} // namespace

void shuffle(Table& table, const Layout& layout, RandomSource& random) {
    layStock(table, layout, shuffledStock(random));
}

void layStock(Table& table, const Layout& layout, const StockOrder& order) {
    initPileAt(table.stock, layout.stockGeometry, layout.stockGeometry.x);
    for (Card card : order) {
        pushCard(table.stock, card);
    }
}

void dealPiles(Table& table, const Layout& layout, int wastePileCount) {
    initPileAt(table.upturned, layout.upturnedGeometry, layout.upturnedGeometry.x);

    const int n = wastePilesInPlay(wastePileCount);
    // With four piles the first column stays free and the piles stand under the foundations.
    const int shift = n < 5 ? ColumnStep : 0;
    for (int i = 1; i <= n; ++i) {
        const int x = layout.wasteGeometry.x + shift + (i - 1) * ColumnStep;
        initPileAt(table.wastePile(i), layout.wasteGeometry, static_cast<std::int16_t>(x));
    }

    for (int i = 1; i <= FoundationCount; ++i) {
        const int x = layout.foundationGeometry.x + (i - 1) * ColumnStep;
        Pile& foundation = table.foundation(i);
        initPileAt(foundation, layout.foundationGeometry, static_cast<std::int16_t>(x));
        pushCard(foundation, static_cast<Card>(i));
    }

    table.selection = NothingSelected;
}

void deal(Table& table, const Layout& layout, int wastePileCount, RandomSource& random) {
    shuffle(table, layout, random);
    dealPiles(table, layout, wastePileCount);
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
