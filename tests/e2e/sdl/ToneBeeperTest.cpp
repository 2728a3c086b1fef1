// The beep's tone, and the audio device living only as long as a beep plays.
#include "platform/sdl/ToneBeeper.h"

#include "support/BeeperDevice.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace platform::sdl {
namespace {

TEST(ToneBeeper, OpensTheDeviceOnlyForABeepAndClosesItAfterTheTone) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ToneBeeper beeper;
    EXPECT_FALSE(beeper.isOpen());
    EXPECT_EQ(beeper.nextCheckMs(), std::nullopt);

    const mero::testing_support::BeepClock clock;
    beeper.beep(0);
    ASSERT_NO_FATAL_FAILURE(
        mero::testing_support::expectDeviceClosesOnceTheToneHasPlayed(beeper, clock));
    EXPECT_EQ(beeper.nextCheckMs(), std::nullopt);

    beeper.beep(clock.elapsedMs()); // opens again for the next beep
    EXPECT_TRUE(beeper.isOpen());
}

TEST(ToneBeeper, IsSilentWithoutAnAudioDevice) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ToneBeeper beeper;
    beeper.beep(0);
    beeper.beep(10);
    EXPECT_FALSE(beeper.isOpen());
    EXPECT_EQ(beeper.nextCheckMs(), std::nullopt);
}

// The audio libraries print their failures to standard error (ALSA writes eight lines when
// there is no sound card); none of that may reach the player's terminal.
TEST(ToneBeeper, LeavesNothingOnStandardErrorWhateverTheDevice) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    std::FILE* captured = std::tmpfile();
    ASSERT_NE(captured, nullptr);
    std::fflush(stderr);
    const int savedStderr = dup(STDERR_FILENO);
    dup2(fileno(captured), STDERR_FILENO);
    {
        ToneBeeper beeper;
        beeper.beep(0);
    }
    std::fflush(stderr);
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
    std::rewind(captured);
    std::string written;
    for (int c = std::fgetc(captured); c != EOF; c = std::fgetc(captured)) {
        written += static_cast<char>(c);
    }
    std::fclose(captured);
    EXPECT_EQ(written, "");
}

} // namespace
} // namespace platform::sdl
