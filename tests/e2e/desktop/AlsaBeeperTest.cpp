// The beep through ALSA: the library loaded at the first beep only, the device open only while
// a tone plays, and nothing printed when there is no device (the desktop's bell rings then).
#include "platform/desktop/AlsaBeeper.h"

#include "platform/desktop/Tone.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <thread>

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
    const auto start = std::chrono::steady_clock::now();
    const auto elapsedMs = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - start)
            .count();
    };
    if (!beeper.beep(0)) {
        GTEST_SKIP() << "ALSA (libasound2) is not installed";
    }
    EXPECT_TRUE(libraryLoaded("libasound"));
    ASSERT_TRUE(beeper.isOpen());
    ASSERT_TRUE(beeper.nextCheckMs().has_value());
    EXPECT_GE(*beeper.nextCheckMs(), BeepMilliseconds);
    beeper.closeWhenDone(0);
    EXPECT_TRUE(beeper.isOpen()) << "closed before the tone played";
    while (beeper.isOpen() && elapsedMs() < 3000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        beeper.closeWhenDone(elapsedMs());
    }
    EXPECT_FALSE(beeper.isOpen());
    EXPECT_TRUE(beeper.beep(elapsedMs())) << "a later beep opens the device again";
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
