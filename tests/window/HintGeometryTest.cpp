// The hint window's size from the fixed font, and when a saved place gives way to the default.
#include "window/HintGeometry.h"

#include <gtest/gtest.h>

namespace mero {
namespace {

// The table's rows as the system font of height 16 puts them.
Layout tableLayout() {
    Layout layout;
    layout.foundationGeometry = {159, 24, 0, 0};
    layout.wasteGeometry = {126, 136, 0, 15};
    return layout;
}

// 26 cells of the 8 x 16 fixed font under a caption of 20.
constexpr HintGeometryMetrics FixedFontMetrics{{208, 16}, 20};

TEST(HintGeometry, SizeHoldsFourRowsOfTwentySixCellsUnderTheCaption) {
    Layout layout = tableLayout();
    Settings settings;
    applyHintGeometry(layout, settings, FixedFontMetrics);
    EXPECT_EQ(layout.hintWidth, 212);
    EXPECT_EQ(layout.hintHeight, 4 * 16 + 20 + 8);
}

struct PlaceCase {
    const char* name;
    std::uint16_t savedX;
    std::uint16_t savedY;
    bool keepsPlace;
};

class SavedHintPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(SavedHintPlace,
       IsKeptOnlyWhenBothCoordinatesLieBetweenOneAndNineThousandNineHundredNinetyNine) {
    const PlaceCase& c = GetParam();
    Layout layout = tableLayout();
    Settings settings;
    settings.hintWindowX = c.savedX;
    settings.hintWindowY = c.savedY;
    applyHintGeometry(layout, settings, FixedFontMetrics);
    if (c.keepsPlace) {
        EXPECT_EQ(settings.hintWindowX, c.savedX);
        EXPECT_EQ(settings.hintWindowY, c.savedY);
    } else {
        // Just right of the fourth foundation, ending 2 pixels above the waste piles.
        EXPECT_EQ(settings.hintWindowX, 159 + 4 * 67);
        EXPECT_EQ(settings.hintWindowY, 136 - 92 - 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, SavedHintPlace,
                         ::testing::Values(PlaceCase{"NothingSaved", 0, 0, false},
                                           PlaceCase{"OnTheLeftClientEdge", 0, 40, false},
                                           PlaceCase{"OnTheTopClientEdge", 300, 0, false},
                                           PlaceCase{"LeftOfTheTable", 65526, 40, false},
                                           PlaceCase{"AboveTheTable", 300, 65535, false},
                                           PlaceCase{"AtTheLimit", 10000, 40, false},
                                           PlaceCase{"JustInside", 1, 1, true},
                                           PlaceCase{"JustBelowTheLimit", 9999, 9999, true},
                                           PlaceCase{"DraggedNearTheStock", 20, 300, true}),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) {
                             return info.param.name;
                         });

TEST(HintGeometry, ShortWindowIsCentredOnTheFoundationRow) {
    Layout layout = tableLayout();
    Settings settings;
    // Rows of 12 pixels: 4 x 12 + 20 + 8 = 76, not taller than a card.
    applyHintGeometry(layout, settings, {{156, 12}, 20});
    EXPECT_EQ(layout.hintHeight, 76);
    EXPECT_EQ(settings.hintWindowY, 24 + (88 - 76) / 2);
}

TEST(HintGeometry, DefaultPlaceAboveTheClientAreaIsMovedToItsTop) {
    Layout layout = tableLayout();
    layout.wasteGeometry.y = 60; // 60 - 92 - 2 is negative
    Settings settings;
    applyHintGeometry(layout, settings, FixedFontMetrics);
    EXPECT_EQ(settings.hintWindowY, 0);
}

} // namespace
} // namespace mero
