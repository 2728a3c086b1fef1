// The hit tests' edges: right and bottom edges outside, the waste piles' landing place, and
// the half-area threshold of a dragged card.
#include "window/HitTest.h"

#include <gtest/gtest.h>

namespace mero {
namespace {

// The dealt table of a 16-pixel font: stock (15, 269), upturned (15, 161), waste piles from
// (92, 117) fanned by 15, foundations from (159, 24).
class DealtTable : public ::testing::Test {
protected:
    void SetUp() override {
        initPile(table.stock, 15, 269, 0, 0);
        initPile(table.upturned, 15, 161, 0, 0);
        for (int w = 1; w <= 6; ++w) {
            initPile(table.wastePile(w), static_cast<std::int16_t>(92 + (w - 1) * 67), 117, 0, 15);
        }
        for (int f = 1; f <= 4; ++f) {
            initPile(table.foundation(f), static_cast<std::int16_t>(159 + (f - 1) * 67), 24, 0, 0);
            pushCard(table.foundation(f), static_cast<Card>(f));
        }
        // Waste pile 1 holds two cards: its top card at y 132, its landing place at y 147.
        pushCard(table.wastePile(1), 20);
        pushCard(table.wastePile(1), 30);
        for (int card = 5; card < 53; ++card) {
            pushCard(table.stock, static_cast<Card>(card));
        }
    }
    Table table;
};

struct PointCase {
    const char* where;
    platform::Point point;
    int waste;      // waste pile hit, 0 for none
    int foundation; // foundation hit, 0 for none
    bool stock;
};

class PointProbe : public DealtTable, public ::testing::WithParamInterface<PointCase> {};

TEST_P(PointProbe, HitsExactlyThePilesItLiesIn) {
    const PointCase& c = GetParam();
    const platform::Rect probe = pointProbe(c.point);
    EXPECT_EQ(hitWastePile(table, 6, probe), c.waste) << c.where;
    EXPECT_EQ(hitFoundation(table, probe), c.foundation) << c.where;
    EXPECT_EQ(hitStock(table, probe), c.stock) << c.where;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PointProbe,
    ::testing::Values(PointCase{"foundation 1, top-left corner", {159, 24}, 0, 1, false},
                      PointCase{"foundation 1, last pixel", {220, 111}, 0, 1, false},
                      PointCase{"foundation 1, right edge is outside", {221, 50}, 0, 0, false},
                      PointCase{"foundation 1, bottom edge is outside", {190, 112}, 0, 0, false},
                      PointCase{"stock, left edge", {15, 300}, 0, 0, true},
                      PointCase{"stock, bottom edge is outside", {40, 357}, 0, 0, false},
                      PointCase{
                          "waste 1, upper 15 rows of its top card miss", {100, 140}, 0, 0, false},
                      PointCase{"waste 1, first row of its landing place", {100, 147}, 1, 0, false},
                      PointCase{"waste 1, table just below its top card", {100, 230}, 1, 0, false},
                      PointCase{"waste 1, below the landing place", {100, 235}, 0, 0, false},
                      PointCase{"empty waste 2, top of its base misses", {170, 120}, 0, 0, false},
                      PointCase{"empty waste 2, 15 rows down", {170, 132}, 2, 0, false},
                      PointCase{"empty waste 2, 15 rows below its base", {170, 219}, 2, 0, false},
                      PointCase{"empty waste 2, past that", {170, 220}, 0, 0, false}));

struct DropCase {
    const char* what;
    int columnsOver; // full-height columns of the card over foundation 2
    bool hit;
};

class DropProbe : public DealtTable, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropProbe, NeedsHalfOfTheCardOverTheTarget) {
    const DropCase& c = GetParam();
    // Foundation 2 spans x 226 … 287; the card hangs in from the right.
    const int left = 288 - c.columnsOver;
    const platform::Rect probe{left, 24, left + 62, 24 + 88};
    EXPECT_EQ(hitFoundation(table, probe) == 2, c.hit) << c.what;
}

INSTANTIATE_TEST_SUITE_P(HalfArea, DropProbe,
                         ::testing::Values(DropCase{"31 columns: 2728 square pixels", 31, true},
                                           DropCase{"30 columns", 30, false},
                                           DropCase{"all of it", 62, true}));

TEST(HalfOverlap, RectanglesThatOnlyTouchDoNotOverlap) {
    EXPECT_FALSE(halfOverlap({0, 0, 10, 10}, {10, 0, 11, 1}));
    EXPECT_TRUE(halfOverlap({0, 0, 10, 10}, {9, 9, 10, 10}));
}

TEST(HalfOverlap, ThresholdIsMeasuredAgainstTheProbe) {
    const platform::Rect probe{0, 0, 62, 88};
    EXPECT_TRUE(halfOverlap({0, 0, 31, 88}, probe));
    EXPECT_FALSE(halfOverlap({0, 0, 30, 88}, probe));
    EXPECT_FALSE(halfOverlap({0, 0, 62, 43}, probe)); // 2666
    EXPECT_TRUE(halfOverlap({0, 0, 62, 44}, probe));  // 2728
}

} // namespace
} // namespace mero
