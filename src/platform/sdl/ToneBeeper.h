// MessageBeep on the desktop: a short, quiet tone. The audio device is opened on the first
// beep only and closed again once the tone has played, so a silent game keeps no audio thread.
// The audio libraries' complaints about a missing device stay off standard error.
#pragma once

#include "platform/desktop/AudioLibraryQuiet.h"
#include "platform/desktop/Tone.h"

#include <SDL.h>
#include <cstdint>
#include <optional>

namespace platform::sdl {

using desktop::AudioLibraryQuiet;
using desktop::BeepMilliseconds;
using desktop::BeepSampleRate;

class ToneBeeper {
public:
    ToneBeeper() = default;
    ~ToneBeeper();
    ToneBeeper(const ToneBeeper&) = delete;
    ToneBeeper& operator=(const ToneBeeper&) = delete;

    // Plays the tone at nowMs; false, silently, when there is no audio device to play it.
    bool beep(std::int64_t nowMs);
    // When the device should be looked at again to close it, while one is open.
    std::optional<std::int64_t> nextCheckMs() const;
    // Closes the device once the tone has played.
    void closeWhenDone(std::int64_t nowMs);
    bool isOpen() const { return device_ != 0; }

private:
    bool open();

    std::optional<AudioLibraryQuiet> quiet_; // from the first beep on
    SDL_AudioDeviceID device_ = 0;
    bool unavailable_ = false;
    bool subsystemStarted_ = false;
    std::int64_t doneAtMs_ = 0;
};

} // namespace platform::sdl
