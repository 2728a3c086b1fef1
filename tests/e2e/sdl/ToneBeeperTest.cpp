// The beep's tone, and the audio device living only as long as a beep plays.
#include "platform/sdl/ToneBeeper.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace platform::sdl {
namespace {

TEST(ToneBeeper, OpensTheDeviceOnlyForABeepAndClosesItAfterTheTone) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ToneBeeper beeper;
    EXPECT_FALSE(beeper.isOpen());
    EXPECT_EQ(beeper.nextCheckMs(), std::nullopt);

    const auto start = std::chrono::steady_clock::now();
    const auto elapsedMs = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - start)
            .count();
    };
    beeper.beep(0);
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
    EXPECT_EQ(beeper.nextCheckMs(), std::nullopt);

    beeper.beep(elapsedMs()); // opens again for the next beep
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
