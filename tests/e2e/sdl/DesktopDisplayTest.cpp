// Which desktop the game opens on, and the messages that name it.
#include "platform/sdl/DesktopDisplay.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>

namespace platform::sdl {
namespace {

// Each case sets DISPLAY and WAYLAND_DISPLAY. Null and the empty string both count as unset. When
// both are set, X11 comes first in the driver list and in the description, and the two names are
// joined with "nor".
TEST(FindDesktopDisplay, TriesOnlyTheDesktopsThatAreSetX11First) {
    struct Case {
        const char* x11;
        const char* wayland;
        const char* drivers;
        const char* description;
    };
    const Case cases[] = {
        {":1", nullptr, "x11", "display \":1\""},
        {":1", "", "x11", "display \":1\""},
        {nullptr, "wayland-0", "wayland", "Wayland display \"wayland-0\""},
        {"", "wayland-0", "wayland", "Wayland display \"wayland-0\""},
        {":0", "wayland-1", "x11,wayland", "display \":0\" nor Wayland display \"wayland-1\""},
    };
    for (const Case& c : cases) {
        const auto found = findDesktopDisplay(c.x11, c.wayland);
        ASSERT_TRUE(found.has_value()) << c.description;
        EXPECT_EQ(found->videoDrivers, c.drivers);
        EXPECT_EQ(found->description, c.description);
    }
}

// Null and empty values are treated alike, so neither call finds a desktop.
TEST(FindDesktopDisplay, NoneWithoutEitherVariable) {
    EXPECT_FALSE(findDesktopDisplay(nullptr, nullptr).has_value());
    EXPECT_FALSE(findDesktopDisplay("", "").has_value());
}

// The destructor sets SDL_VIDEODRIVER back to offscreen after each test here, so later tests in
// the same process that start SDL do not run without it.
class ChooseVideoDriver : public testing::Test {
protected:
    ~ChooseVideoDriver() override { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
};

TEST_F(ChooseVideoDriver, WithoutAnyDisplayRefusesInOneLine) {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    try {
        chooseVideoDriver();
        FAIL() << "a run without a display was allowed";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("DISPLAY"), std::string::npos);
        // The refusal must name DISPLAY and must fit on one line.
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

// A driver set by the user wins over the display checks. The result is the describing text, not
// the bare driver name.
TEST_F(ChooseVideoDriver, TheUsersOwnDriverIsKeptEvenWithoutADisplay) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_EQ(chooseVideoDriver(), "video driver \"dummy\"");
}

} // namespace
} // namespace platform::sdl
