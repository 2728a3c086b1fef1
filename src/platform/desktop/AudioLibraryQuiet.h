// The audio libraries SDL may load print their failures to standard error: on a machine
// without a sound card ALSA alone writes eight lines at the first beep, none of which the
// player can act on. Their message handlers are replaced by silent ones while the beeper
// lives; a missing library is simply skipped.
#pragma once

namespace platform::desktop {

class AudioLibraryQuiet {
public:
    AudioLibraryQuiet();
    ~AudioLibraryQuiet();
    AudioLibraryQuiet(const AudioLibraryQuiet&) = delete;
    AudioLibraryQuiet& operator=(const AudioLibraryQuiet&) = delete;

private:
    void* alsa_ = nullptr;
    void* jack_ = nullptr;
};

} // namespace platform::desktop
