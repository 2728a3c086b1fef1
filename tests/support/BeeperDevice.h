// What each desktop beeper promises about its audio device once a beep has opened it: open
// until the tone has played, closed at one of the checks it asks for after that.
#pragma once

#include "platform/desktop/Tone.h"

#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <thread>

namespace mero::testing_support {

// Milliseconds since it was made, as the message loop hands them to a beeper.
class BeepClock {
public:
    std::int64_t elapsedMs() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now() - start_)
            .count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Call right after the beep, through ASSERT_NO_FATAL_FAILURE; waits three seconds at most.
template <typename Beeper>
void expectDeviceClosesOnceTheToneHasPlayed(Beeper& beeper, const BeepClock& clock) {
    ASSERT_TRUE(beeper.isOpen());
    ASSERT_TRUE(beeper.nextCheckMs().has_value());
    EXPECT_GE(*beeper.nextCheckMs(), platform::desktop::BeepMilliseconds);
    beeper.closeWhenDone(0);
    EXPECT_TRUE(beeper.isOpen()) << "closed before the tone played";
    while (beeper.isOpen() && clock.elapsedMs() < 3000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        beeper.closeWhenDone(clock.elapsedMs());
    }
    EXPECT_FALSE(beeper.isOpen());
}

} // namespace mero::testing_support
