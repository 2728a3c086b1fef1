// The arrow keys move the focus frame between the piles as they lie on the table.
#include "window/KeyFocus.h"

#include <gtest/gtest.h>

namespace mero {
namespace {

// The single piles use index 0, while waste piles and foundations count from 1.
constexpr KeyFocus Stock{FocusPile::Stock, 0};
constexpr KeyFocus Upturned{FocusPile::Upturned, 0};
constexpr KeyFocus waste(int i) {
    return {FocusPile::Waste, i};
}
constexpr KeyFocus foundation(int i) {
    return {FocusPile::Foundation, i};
}

// The table's columns: the upturned pile and the stock in the first; the foundations from
// the third; the waste piles from the second, or from the third with four of them.
FocusRows rowsOf(int wastePiles) {
    // Four waste piles start one column further right, under the first foundation.
    const int firstWaste = wastePiles < 5 ? 2 : 1;
    // Each pile's x is its column times 67. With six piles, waste(3) lies at (1 + 3 - 1) × 67 =
    // 201, the same x as foundation(2) at (1 + 2) × 67, so Up from waste 3 gives foundation 2.
    // With four piles, waste(2) lies at (2 + 2 - 1) × 67 = 201, under foundation 2.
    return focusRows(wastePiles, 4, [firstWaste](KeyFocus focus) {
        switch (focus.pile) {
        case FocusPile::Waste:
            return (firstWaste + focus.index - 1) * 67;
        case FocusPile::Foundation:
            return (1 + focus.index) * 67;
        // The stock and the upturned pile share column 0.
        default:
            return 0;
        }
    });
}

struct FocusCase {
    const char* name;
    int wastePiles;
    KeyFocus from;
    FocusStep step;
    KeyFocus expected;
};

class FocusSteps : public testing::TestWithParam<FocusCase> {};

// Each case takes one step from a pile and names where the frame should end.
TEST_P(FocusSteps, LandOnTheNearestPile) {
    const FocusCase& c = GetParam();
    EXPECT_EQ(stepFocus(rowsOf(c.wastePiles), c.from, c.step), c.expected);
}

// The last case steps from a waste pile that a four-pile game leaves out of play, and the frame
// lands on the stock.
INSTANTIATE_TEST_SUITE_P(
    Table, FocusSteps,
    testing::Values(
        FocusCase{"UpFromTheStockReachesTheUpturnedCard", 6, Stock, FocusStep::Up, Upturned},
        FocusCase{"RightFromTheUpturnedCardReachesWastePileOne", 6, Upturned, FocusStep::Right,
                  waste(1)},
        FocusCase{"RightStopsAtTheLastWastePile", 6, waste(6), FocusStep::Right, waste(6)},
        FocusCase{"LeftStopsAtTheFirstFoundation", 6, foundation(1), FocusStep::Left,
                  foundation(1)},
        FocusCase{"LeftAndRightNeverLeaveTheStockAlone", 6, Stock, FocusStep::Right, Stock},
        FocusCase{"UpFromTheUpturnedCardTakesTheNearestFoundation", 6, Upturned, FocusStep::Up,
                  foundation(1)},
        FocusCase{"UpFromAWastePileTakesTheFoundationAboveIt", 6, waste(3), FocusStep::Up,
                  foundation(2)},
        FocusCase{"UpFromTheLastWastePileTakesTheLastFoundation", 6, waste(6), FocusStep::Up,
                  foundation(4)},
        FocusCase{"DownFromAFoundationTakesTheWastePileUnderIt", 6, foundation(2), FocusStep::Down,
                  waste(3)},
        FocusCase{"WithFourPilesTheyStandUnderTheFoundations", 4, foundation(2), FocusStep::Down,
                  waste(2)},
        FocusCase{"DownFromAWastePileReachesTheStock", 4, waste(4), FocusStep::Down, Stock},
        FocusCase{"UpFromTheFoundationsStays", 6, foundation(3), FocusStep::Up, foundation(3)},
        FocusCase{"DownFromTheStockStays", 6, Stock, FocusStep::Down, Stock},
        FocusCase{"AWastePileOutOfPlayStartsAgainAtTheStock", 4, waste(6), FocusStep::Left, Stock}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace mero
