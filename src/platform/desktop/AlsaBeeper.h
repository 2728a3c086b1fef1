// MessageBeep on the desktop: the short, quiet tone, played through ALSA. The sound library is
// loaded at the first beep only (a game that never beeps never loads it), the device is opened
// for the tone and closed again once it has played, and the library's complaints about a
// missing device stay off standard error. Without a device it says so, and the caller rings
// the desktop's bell instead.
#pragma once

#include "platform/desktop/AudioLibraryQuiet.h"

#include <cstdint>
#include <memory>
#include <optional>

struct _snd_pcm; // ALSA's playback stream

namespace platform::desktop {

class AlsaBeeper {
public:
    AlsaBeeper();
    ~AlsaBeeper();
    AlsaBeeper(const AlsaBeeper&) = delete;
    AlsaBeeper& operator=(const AlsaBeeper&) = delete;

    // Plays the tone at nowMs; false, silently, when there is no sound device to play it.
    bool beep(std::int64_t nowMs);
    // When the device should be looked at again to close it, while one is open.
    std::optional<std::int64_t> nextCheckMs() const;
    // Closes the device once the tone has played.
    void closeWhenDone(std::int64_t nowMs);
    bool isOpen() const { return stream_ != nullptr; }

private:
    struct Library; // the functions looked up in the loaded library
    bool open();

    std::optional<AudioLibraryQuiet> quiet_; // from the first beep on
    void* library_ = nullptr;
    std::unique_ptr<Library> functions_;
    _snd_pcm* stream_ = nullptr;
    bool unavailable_ = false;
    std::int64_t doneAtMs_ = 0;
};

} // namespace platform::desktop
