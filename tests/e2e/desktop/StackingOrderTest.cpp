// Owned windows are raised after their owner, so that they stay above it.
#include "platform/desktop/StackingOrder.h"

#include <gtest/gtest.h>

namespace platform::desktop {
namespace {

// One table row for raiseOrder: the window brought to the front, the windows in their listed
// order, and the ids expected back. The cases read each StackedWindow as window id, owner id (0
// for none) and whether it is shown.
struct RaiseCase {
    const char* name;
    NativeWindowId front;
    // The list order need not match ownership: the dialog case lists the message box first and
    // still expects owner before owned.
    std::vector<StackedWindow> windows;
    // The front window comes first, then each shown window it owns, directly or through shown
    // owned windows, after its owner.
    std::vector<NativeWindowId> expected;
};

class RaiseOrderTest : public testing::TestWithParam<RaiseCase> {};

// The cycle case, where 1 owns 2 and 2 owns 1, must end with each window listed once.
TEST_P(RaiseOrderTest, OwnedShownWindowsFollowTheirOwner) {
    const RaiseCase& test = GetParam();
    // The vectors are compared element by element, so the order of the result matters as well as
    // its contents.
    EXPECT_EQ(raiseOrder(test.front, test.windows), test.expected);
}

// Window 1 is the table window throughout.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaiseOrderTest,
    testing::Values(
        RaiseCase{"AloneIsJustItself", 1, {{1, 0, true}}, {1}},
        RaiseCase{"ShownHintWindowIsRaisedAfterTheTable", 1, {{1, 0, true}, {2, 1, true}}, {1, 2}},
        RaiseCase{"HiddenHintWindowStaysWhereItIs", 1, {{1, 0, true}, {2, 1, false}}, {1}},
        RaiseCase{"DialogOverTheTableAndItsMessageBoxFollowInOwnershipOrder",
                  1,
                  {{3, 2, true}, {2, 1, true}, {1, 0, true}},
                  {1, 2, 3}},
        RaiseCase{"WindowsOfAnotherOwnerAreLeftAlone",
                  2,
                  {{1, 0, true}, {2, 1, true}, {3, 1, true}},
                  {2}},
        RaiseCase{"WhatAHiddenWindowOwnsIsLeftAlone",
                  1,
                  {{1, 0, true}, {2, 1, false}, {3, 2, true}},
                  {1}},
        RaiseCase{"AnOwnershipCycleEnds", 1, {{1, 2, true}, {2, 1, true}}, {1, 2}}),
    [](const testing::TestParamInfo<RaiseCase>& info) { return info.param.name; });

} // namespace
} // namespace platform::desktop
