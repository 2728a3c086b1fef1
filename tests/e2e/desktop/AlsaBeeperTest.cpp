// The beep through ALSA: the library loaded at the first beep only, the device open only while
// a tone plays, and nothing printed when there is no device (the desktop's bell rings then).
#include "platform/desktop/AlsaBeeper.h"

#include "support/BeeperDevice.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace platform::desktop {
namespace {

bool libraryLoaded(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    const std::string all((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    return all.find(name) != std::string::npos;
}

// ALSA reads only the configuration named here, whose default device is `device`.
void useDefaultDevice(const char* device) {
    const std::string path = testing::TempDir() + "mero-asound.conf";
    std::ofstream(path) << "pcm.!default { " << device << " }\n";
    setenv("ALSA_CONFIG_PATH", path.c_str(), 1);
}

TEST(AlsaBeeper, LoadsTheLibraryAtTheFirstBeepAndClosesTheDeviceAfterTheTone) {
    useDefaultDevice("type null");
    AlsaBeeper beeper;
    EXPECT_FALSE(libraryLoaded("libasound")) << "loaded before any beep";
    const mero::testing_support::BeepClock clock;
    if (!beeper.beep(0)) {
        GTEST_SKIP() << "ALSA (libasound2) is not installed";
    }
    EXPECT_TRUE(libraryLoaded("libasound"));
    ASSERT_NO_FATAL_FAILURE(
        mero::testing_support::expectDeviceClosesOnceTheToneHasPlayed(beeper, clock));
    EXPECT_TRUE(beeper.beep(clock.elapsedMs())) << "a later beep opens the device again";
}

TEST(AlsaBeeper, WithoutASoundDeviceSaysSoAndPrintsNothing) {
    useDefaultDevice("type hw card \"nosuchcard\"");
    testing::internal::CaptureStderr();
    AlsaBeeper beeper;
    EXPECT_FALSE(beeper.beep(0));
    EXPECT_FALSE(beeper.beep(10)) << "nor at the next beep";
    EXPECT_FALSE(beeper.isOpen());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace platform::desktop
