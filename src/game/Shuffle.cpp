// The shuffle: draws until every stock card is taken.
#include "game/Shuffle.h"

namespace mero {

StockOrder shuffledStock(RandomSource& random) {
    StockOrder order{};
    std::array<bool, StockSize + 1> taken{};
    int count = 0;
    while (count < StockSize) {
        const int value = random.randomBelow(StockSize) + 1;
        if (!taken[value]) {
            taken[value] = true;
            order[static_cast<std::size_t>(count++)] = static_cast<Card>(value + 4);
        }
    }
    return order;
}

} // namespace mero
