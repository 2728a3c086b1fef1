// The about box from the Help menu pauses the game clock; from the system menu it does not.
#include "TableHarness.h"

namespace mero::testing_support {
namespace {

class AboutCommand : public TableHarness {};

TEST_F(AboutCommand, FromTheHelpMenuTheClockStandsStill) {
    start();
    click({300, 360});
    harness().answer("1", std::nullopt, 4000);
    harness().command(command::About);
    EXPECT_TRUE(sawEventStarting(harness().events(), "dialog ABOUT ")) << eventLog();
    EXPECT_EQ(window().elapsed(), 0);
    EXPECT_TRUE(window().clockRunning());
}

TEST_F(AboutCommand, FromTheSystemMenuTheClockGoesOn) {
    start();
    click({300, 360});
    harness().answer("1", std::nullopt, 4000);
    harness().sysCommand(command::About);
    EXPECT_TRUE(sawEventStarting(harness().events(), "dialog ABOUT ")) << eventLog();
    EXPECT_EQ(window().elapsed(), 4);
}

} // namespace
} // namespace mero::testing_support
